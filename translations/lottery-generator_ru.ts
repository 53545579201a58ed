<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>frmMEdit</name>
    <message numerus="yes">
        <source>Файл открыт как текст UTF-8. Байты не по правилам UTF-8 (%n байт) заменены знаком «�»; при сохранении в файл будет записан этот знак.</source>
        <translation>
            <numerusform>Файл открыт как текст UTF-8. Байты не по правилам UTF-8 (%n байт) заменены знаком «�»; при сохранении в файл будет записан этот знак.</numerusform>
            <numerusform>Файл открыт как текст UTF-8. Байты не по правилам UTF-8 (%n байта) заменены знаком «�»; при сохранении в файл будет записан этот знак.</numerusform>
            <numerusform>Файл открыт как текст UTF-8. Байты не по правилам UTF-8 (%n байт) заменены знаком «�»; при сохранении в файл будет записан этот знак.</numerusform>
        </translation>
    </message>
</context>
</TS>
