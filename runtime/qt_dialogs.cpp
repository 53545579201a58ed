// SPDX-License-Identifier: GPL-3.0-or-later
// The common dialogs of the Qt runtime: open, save, print and font.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLibrary>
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

// The module is beside the program (on Windows, and in the build folder) or in the program's
// own library folder (where a Linux package installs it), found from the program's folder
// and never from the working folder.
PrintService* QtRuntime::printService()
{
    if (printService_)
        return printService_.get();
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList folders{programFolder};
    const QString installed = QDir::cleanPath(programFolder + QStringLiteral("/" LOTTERY_PRINT_MODULE_FOLDER));
    if (installed != programFolder)
        folders << installed;
    QStringList errors;
    for (const QString& folder : folders) {
        QLibrary module(folder + u'/' + QLatin1String(kPrintModuleName));
        if (const auto make = reinterpret_cast<MakePrintService>(module.resolve(kMakePrintServiceName))) {
            printService_.reset(make());
            return printService_.get();
        }
        errors << module.errorString();
    }
    qWarning("Printing is not available: %s", qPrintable(errors.join(QStringLiteral("; "))));
    return nullptr;
}

std::optional<int> QtRuntime::ShowPrinter()
{
    PrintService* service = printService();
    if (!service) {
        // A broken installation: say so rather than behave as if the user had cancelled.
        MsgBox(QCoreApplication::translate("QtRuntime", "Печать недоступна: модуль печати программы не найден."),
               msg::OkOnly, {});
        return std::nullopt;
    }
    return service->showDialog(dialogParent());
}

void QtRuntime::print(const QString& name, const QStringList& lines)
{
    if (PrintService* service = printService())
        service->print(name, lines);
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
