#pragma once

#include <QLineEdit>

// A borderless one-line text box that reports clicks and gaining the focus.
class TextBoxWidget : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBoxWidget(QWidget* parent = nullptr);

signals:
    void clicked();
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
