// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QPlainTextEdit>

// A multi-line plain text box that survives pasting from an empty clipboard or selection.
// Qt 6.4's text box reads the first of the pasted data's formats without asking whether
// there is one, and crashes on Ctrl+V, Shift+Insert, a middle click or a drop when the
// clipboard (or the X selection) holds nothing; data with no format is refused here instead.
class MultiLineTextWidget : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineTextWidget(QWidget* parent = nullptr);

    // Asked with the text of every paste and drop before it goes in; false refuses it whole.
    void setPasteCheck(std::function<bool(const QString& pasted)> check) { pasteCheck_ = std::move(check); }

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    // A drop refused is refused before the box begins the edit, which would count as a change.
    void dropEvent(QDropEvent* event) override;

private:
    std::function<bool(const QString&)> pasteCheck_;
};
