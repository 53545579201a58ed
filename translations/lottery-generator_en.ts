<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>FileFailure</name>
    <message>
        <source>На этом месте уже есть папка с таким именем.</source>
        <translation>A folder of that name is already there.</translation>
    </message>
    <message>
        <source>Имя файла слишком длинное.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source> — это файл, а не папка.</source>
        <translation> is a file, not a folder.</translation>
    </message>
    <message>
        <source>Папки </source>
        <translation>The folder </translation>
    </message>
    <message>
        <source> нет.</source>
        <translation> does not exist.</translation>
    </message>
    <message>
        <source>Этот диск открыт только для чтения.</source>
        <translation>This disk is read-only.</translation>
    </message>
    <message>
        <source>Файл защищён от изменений.</source>
        <translation>The file is protected against changes.</translation>
    </message>
    <message>
        <source>Нет права записи в папку </source>
        <translation>No permission to write into the folder </translation>
    </message>
    <message>
        <source>Блокнот открывает файлы до %1 МБ (в UTF-8, как он их сохраняет) и до %2 млн строк.</source>
        <translation>The notepad opens files of up to %1 MB (in UTF-8, as it saves them) and up to %2 million lines.</translation>
    </message>
    <message>
        <source>Данные не удалось записать: возможно, на диске нет места.</source>
        <translation>The data could not be written: the disk may be full.</translation>
    </message>
    <message>
        <source>Прежний файл не удалось заменить новым.</source>
        <translation>The old file could not be replaced with the new one.</translation>
    </message>
    <message>
        <source>Файл не удаётся создать.</source>
        <translation>The file cannot be created.</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл
</source>
        <translation>Could not save the file
</translation>
    </message>
    <message>
        <source>
Файл мог остаться записанным не до конца.</source>
        <translation>
The file may have been left partly written.</translation>
    </message>
    <message>
        <source>
Прежний файл остался без изменений.</source>
        <translation>
The old file is unchanged.</translation>
    </message>
    <message>
        <source>Это именованный канал, а не обычный файл.</source>
        <translation>This is a named pipe, not a regular file.</translation>
    </message>
    <message>
        <source>Это устройство, а не обычный файл.</source>
        <translation>This is a device, not a regular file.</translation>
    </message>
    <message>
        <source>Это сокет, а не обычный файл.</source>
        <translation>This is a socket, not a regular file.</translation>
    </message>
    <message>
        <source>Это символическая ссылка, которая ведёт по кругу.</source>
        <translation>This is a symbolic link that leads round in a circle.</translation>
    </message>
    <message>
        <source>Это не обычный файл.</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <source> Блокнот сохраняет текст только в обычные файлы.</source>
        <translation> The notepad saves text into regular files only.</translation>
    </message>
    <message>
        <source>Такого файла нет.</source>
        <translation>There is no such file.</translation>
    </message>
    <message>
        <source>Это папка, а не файл.</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>Это не обычный файл, а устройство или канал.</source>
        <translation>This is not a regular file but a device or a pipe.</translation>
    </message>
    <message>
        <source>Файл слишком большой: </source>
        <translation>The file is too large: </translation>
    </message>
    <message>
        <source>В файле слишком много строк: </source>
        <translation>The file has too many lines: </translation>
    </message>
    <message>
        <source>Это не текстовый файл.</source>
        <translation>This is not a text file.</translation>
    </message>
    <message>
        <source>Файл не удаётся прочитать.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>Нет права чтения этого файла.</source>
        <translation>No permission to read this file.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл
</source>
        <translation>Could not open the file
</translation>
    </message>
    <message>
        <source>Путь к файлу слишком длинный.</source>
        <translation>The path is too long.</translation>
    </message>
    <message>
        <source>Это символическая ссылка другого пользователя в общей папке: блокнот не переходит по таким ссылкам, их мог оставить кто угодно.</source>
        <translation>This is another user&apos;s symbolic link in a shared folder: the notepad does not follow such links, as anyone could have left them there.</translation>
    </message>
    <message>
        <source>Текст не вставлен
</source>
        <translation>The text was not pasted
</translation>
    </message>
    <message>
        <source>В тексте стало бы слишком много строк: </source>
        <translation>The text would have too many lines: </translation>
    </message>
    <message>
        <source>Текст стал бы слишком большим: </source>
        <translation>The text would be too large: </translation>
    </message>
    <message>
        <source>В файле есть строка длиннее %1 млн знаков: блокнот показывает строки только до этой длины.</source>
        <translation>The file has a line longer than %1 million characters: the notepad shows lines only up to that length.</translation>
    </message>
    <message>
        <source>В тексте появилась бы строка длиннее %1 млн знаков: блокнот показывает строки только до этой длины.</source>
        <translation>The text would have a line longer than %1 million characters: the notepad shows lines only up to that length.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Генератор лотерейных номеров</source>
        <translation>Lottery Number Generator</translation>
    </message>
    <message>
        <source>Дополнительный</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>18 вариантов заполнены<byte value="xd"/>
Это 3 билета лотереи, с 6 полями в каждом. Сохранить варианты?</source>
        <translation>All 18 variants are filled<byte value="xd"/>
That is 3 lottery tickets of 6 fields each. Save the variants?</translation>
    </message>
    <message>
        <source>Все варианты будут удалены</source>
        <translation>All variants will be deleted</translation>
    </message>
    <message>
        <source>Вы действительно хотите удалить варианты?</source>
        <translation>Do you really want to delete the variants?</translation>
    </message>
    <message>
        <source>Сохраните варианты: Файл - Сохранить</source>
        <translation>Save the variants: File - Save variants</translation>
    </message>
    <message>
        <source>Зачёркнуты: </source>
        <translation>Crossed out: </translation>
    </message>
    <message>
        <source>Вариантов для сохранения нет.</source>
        <translation>There are no variants to save.</translation>
    </message>
    <message>
        <source>Закрытие программы.<byte value="xd"/>
Вы хотите продолжить?</source>
        <translation>Closing the program.<byte value="xd"/>
Do you want to go on?</translation>
    </message>
    <message>
        <source>Генератор лотерейных номеров, версия v.%1, создан на C++ и Qt.<byte value="xd"/>
Автор: %2</source>
        <translation>Lottery Number Generator, version v.%1, made with C++ and Qt.<byte value="xd"/>
Author: %2</translation>
    </message>
    <message>
        <source>Первый дополнительный номер</source>
        <translation>First extra number</translation>
    </message>
    <message>
        <source>Дополнительный номер</source>
        <translation>Extra number</translation>
    </message>
    <message>
        <source>Название лотереи</source>
        <translation>Lottery name</translation>
    </message>
    <message>
        <source>Счётчик тиражей</source>
        <translation>Draw counter</translation>
    </message>
    <message>
        <source>Шар 1</source>
        <translation>Ball 1</translation>
    </message>
    <message>
        <source>Шар 2</source>
        <translation>Ball 2</translation>
    </message>
    <message>
        <source>Шар 3</source>
        <translation>Ball 3</translation>
    </message>
    <message>
        <source>Шар 4</source>
        <translation>Ball 4</translation>
    </message>
    <message>
        <source>Шар 5</source>
        <translation>Ball 5</translation>
    </message>
    <message>
        <source>Шар 6</source>
        <translation>Ball 6</translation>
    </message>
    <message>
        <source>Запустить</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>очистить поле</source>
        <translation>clear the field</translation>
    </message>
    <message>
        <source>Очистить поле</source>
        <translation>Clear the field</translation>
    </message>
    <message>
        <source>Вариант 1</source>
        <translation>Variant 1</translation>
    </message>
    <message>
        <source>Вариант 2</source>
        <translation>Variant 2</translation>
    </message>
    <message>
        <source>Вариант 3</source>
        <translation>Variant 3</translation>
    </message>
    <message>
        <source>Вариант 4</source>
        <translation>Variant 4</translation>
    </message>
    <message>
        <source>Вариант 5</source>
        <translation>Variant 5</translation>
    </message>
    <message>
        <source>Вариант 6</source>
        <translation>Variant 6</translation>
    </message>
    <message>
        <source>Вариант 7</source>
        <translation>Variant 7</translation>
    </message>
    <message>
        <source>Вариант 8</source>
        <translation>Variant 8</translation>
    </message>
    <message>
        <source>Вариант 9</source>
        <translation>Variant 9</translation>
    </message>
    <message>
        <source>Вариант 10</source>
        <translation>Variant 10</translation>
    </message>
    <message>
        <source>Вариант 11</source>
        <translation>Variant 11</translation>
    </message>
    <message>
        <source>Вариант 12</source>
        <translation>Variant 12</translation>
    </message>
    <message>
        <source>Вариант 13</source>
        <translation>Variant 13</translation>
    </message>
    <message>
        <source>Вариант 14</source>
        <translation>Variant 14</translation>
    </message>
    <message>
        <source>Вариант 15</source>
        <translation>Variant 15</translation>
    </message>
    <message>
        <source>Вариант 16</source>
        <translation>Variant 16</translation>
    </message>
    <message>
        <source>Вариант 17</source>
        <translation>Variant 17</translation>
    </message>
    <message>
        <source>Удалить варианты</source>
        <translation>Delete variants</translation>
    </message>
    <message>
        <source>18 вариантов</source>
        <translation>18 variants</translation>
    </message>
    <message>
        <source>Вариант 18</source>
        <translation>Variant 18</translation>
    </message>
    <message>
        <source>Европейский шар</source>
        <translation>European ball</translation>
    </message>
    <message>
        <source>Российский шар</source>
        <translation>Russian ball</translation>
    </message>
    <message>
        <source>Американский шар</source>
        <translation>American ball</translation>
    </message>
    <message>
        <source>Рисунок шара 6</source>
        <translation>Ball picture 6</translation>
    </message>
    <message>
        <source>Рисунок шара 5</source>
        <translation>Ball picture 5</translation>
    </message>
    <message>
        <source>Рисунок шара 4</source>
        <translation>Ball picture 4</translation>
    </message>
    <message>
        <source>Рисунок шара 3</source>
        <translation>Ball picture 3</translation>
    </message>
    <message>
        <source>Рисунок шара 2</source>
        <translation>Ball picture 2</translation>
    </message>
    <message>
        <source>Рисунок шара 1</source>
        <translation>Ball picture 1</translation>
    </message>
    <message>
        <source>Билет PowerBall</source>
        <translation>PowerBall ticket</translation>
    </message>
    <message>
        <source>Билет MegaMillions</source>
        <translation>MegaMillions ticket</translation>
    </message>
    <message>
        <source>Билет EuroMillions и EuroJackpot</source>
        <translation>EuroMillions and EuroJackpot ticket</translation>
    </message>
    <message>
        <source>Вариант</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Билет Спортлото 5 из 36</source>
        <translation>Спортлото 5 из 36 ticket</translation>
    </message>
    <message>
        <source>Билет Спортлото 6 из 45</source>
        <translation>Спортлото 6 из 45 ticket</translation>
    </message>
    <message>
        <source>Открыть Блокнот</source>
        <translation>Open Notepad</translation>
    </message>
    <message>
        <source>Сохранить варианты</source>
        <translation>Save variants</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Варианты будут удалены.<byte value="xd"/>
Сохранить варианты?</source>
        <translation>The variants will be deleted.<byte value="xd"/>
Save the variants?</translation>
    </message>
    <message>
        <source>Гослото</source>
        <translation>Gosloto</translation>
    </message>
    <message>
        <source>Выпали: %1; зачёркнуты на билете: %2</source>
        <translation>Drawn: %1; crossed out on the ticket: %2</translation>
    </message>
    <message>
        <source>Alt+У</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>Alt+Е</source>
        <translation>Alt+J</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Лотерея</source>
        <translation>&amp;Sportloto</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>start</source>
        <extracomment>the start button&apos;s picture, drawn with its caption</extracomment>
        <translation>start_en</translation>
    </message>
    <message>
        <source>start_red</source>
        <extracomment>the start button&apos;s picture while a draw runs, drawn with its caption</extracomment>
        <translation>start_red_en</translation>
    </message>
    <message>
        <source>delete</source>
        <extracomment>the delete button&apos;s picture, drawn with its caption</extracomment>
        <translation>delete_en</translation>
    </message>
</context>
<context>
    <name>QtRuntime</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Печать недоступна: модуль печати программы не найден.</source>
        <translation>Printing is not available: the program&apos;s printing module was not found.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Копия для восстановления %1 не читается и удалена.</source>
        <translation>The recovery copy %1 cannot be read and has been removed.</translation>
    </message>
    <message>
        <source>Копия для восстановления не читается; она отложена в файл %1.</source>
        <translation>The recovery copy cannot be read; it has been set aside as %1.</translation>
    </message>
    <message>
        <source>Программа была закрыта, не сохранив варианты и текст блокнота. Восстановить их?</source>
        <translation>The program was closed without saving the variants and the notepad text. Restore them?</translation>
    </message>
    <message>
        <source>Восстановление</source>
        <translation>Recovery</translation>
    </message>
</context>
<context>
    <name>frmMEdit</name>
    <message>
        <source>Открывается файл
</source>
        <translation>Opening the file
</translation>
    </message>
    <message numerus="yes">
        <source>Файл открыт как текст UTF-8. Байты не по правилам UTF-8 (%n байт) заменены знаком «�»; при сохранении в файл будет записан этот знак.</source>
        <translation>
            <numerusform>The file was opened as UTF-8 text. A byte that breaks the rules of UTF-8 (%n byte) was replaced with “�”; saving writes this character into the file.</numerusform>
            <numerusform>The file was opened as UTF-8 text. Bytes that break the rules of UTF-8 (%n bytes) were replaced with “�”; saving writes this character into the file.</numerusform>
        </translation>
    </message>
    <message>
        <source>Вопрос</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Адрес Файла - </source>
        <translation>File - </translation>
    </message>
    <message>
        <source>Файл сохранен</source>
        <translation>File saved</translation>
    </message>
    <message>
        <source>Файл изменён другой программой. Записать поверх?</source>
        <translation>The file was changed by another program. Write over it?</translation>
    </message>
    <message>
        <source>Файл пустой</source>
        <translation>The file is empty</translation>
    </message>
    <message>
        <source>Сохранить изменения?</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>Сохранить текстовый файл?</source>
        <translation>Save the text file?</translation>
    </message>
    <message>
        <source>Созд&amp;ать</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить &amp;как...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Печать...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Вырезать</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Вст&amp;авить</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Удалить</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source> - Блокнот</source>
        <translation> - Notepad</translation>
    </message>
    <message>
        <source>Выбор Файла </source>
        <translation>Choose a File </translation>
    </message>
    <message>
        <source>Текстовые Файлы (*.txt)</source>
        <translation>Text Files (*.txt)</translation>
    </message>
    <message>
        <source>Текст блокнота</source>
        <translation>Notepad text</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Шрифт</source>
        <translation>F&amp;ont</translation>
    </message>
    <message>
        <source>Блокнот</source>
        <translation>Notepad</translation>
    </message>
</context>
</TS>
