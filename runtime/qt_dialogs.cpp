// SPDX-License-Identifier: GPL-3.0-or-later
// The common dialogs of the Qt runtime: open, save, print and font.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "runtime/font_dialog_start.h"
#include "runtime/qt_runtime.h"

namespace {

// The user's documents folder, made when missing; the home folder when there is none. Never
// the working folder, which for a program started from a menu is the program's own.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir().mkpath(documents))
        return documents;
    return QDir::homePath();
}

QString showFileDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultExt);
    const QDir folder(!request.folder.isEmpty() && QDir(request.folder).exists() ? request.folder : documentsFolder());
    dialog.setDirectory(folder);
    // A pattern as the name only says what to list, which the filter already does. The name
    // goes with its folder: a native dialog that takes only the name then takes the folder
    // from the dialog's own.
    if (!request.fileName.isEmpty() && !request.fileName.contains(u'*') && !request.fileName.contains(u'?'))
        dialog.selectFile(folder.absoluteFilePath(request.fileName));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

}  // namespace

QWidget* QtRuntime::dialogParent() const
{
    if (QWidget* owner = dialogOwner())
        return owner;
    QWidget* active = QApplication::activeWindow();
    return active ? active : parent_.data();
}

QString QtRuntime::ShowOpen(const FileDialogRequest& request)
{
    return showFileDialog(dialogParent(), request, QFileDialog::AcceptOpen);
}

QString QtRuntime::ShowSave(const FileDialogRequest& request)
{
    return showFileDialog(dialogParent(), request, QFileDialog::AcceptSave);
}

QPrinter& QtRuntime::printer()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

std::optional<int> QtRuntime::ShowPrinter()
{
    QPrinter& target = printer();
    QPrintDialog dialog(&target, dialogParent());
    // The whole text is printed every time: no page range, selection or current page.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const int copies = target.copyCount();
    // The copies follow one another in one document, so the printer must not repeat it.
    target.setCopyCount(1);
    target.setPrintRange(QPrinter::AllPages);
    return copies;
}

std::optional<QFont> QtRuntime::ShowFont(const QFont& current)
{
    const std::optional<QFont> start = fontDialogStart(current);
    if (!start)
        return std::nullopt;
    // Qt's font dialog first shows the application font's family, before the font it is
    // given; where that family has no styles (a substitute name whose face is missing, as
    // "MS Shell Dlg" without Windows' fonts), Qt reads past its empty list of styles. The
    // application font takes the starting family while the dialog is built.
    const QFont applicationFont = QApplication::font();
    const bool substitute = QFontDatabase::styles(applicationFont.family()).isEmpty();
    if (substitute) {
        QFont stand = applicationFont;
        stand.setFamilies({start->family()});
        QApplication::setFont(stand);
    }
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, *start, dialogParent());
    if (substitute)
        QApplication::setFont(applicationFont);
    if (!chosen)
        return std::nullopt;
    return font;
}
