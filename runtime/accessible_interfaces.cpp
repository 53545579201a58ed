// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/accessible_interfaces.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeySequence>

#include "runtime/announcement.h"
#include "runtime/clickable_label.h"
#include "runtime/picture_label.h"
#include "runtime/text_box_widget.h"

namespace {

// A one-line text box. Qt's own interface gives every offset an empty run of attributes,
// which screen readers take as the end of the text and so leave its last character
// unspoken; here the whole text is one run. While the box hands the focus on as it gets it,
// it is not there for accessibility tools, so that they hear of no focus it never keeps.
class TextBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextBoxAccessible(TextBoxWidget* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    bool isValid() const override { return QAccessibleWidget::isValid() && !box()->handsFocusOn(); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int start, int end) override { box()->setSelection(start, end - start); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override { return box()->text().mid(start, end - start); }
    int characterCount() const override { return int(box()->text().size()); }
    void scrollToSubstring(int, int) override {}

    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // The box lays its one line out in its font, aligned as it is; a character's place is
    // measured in the same way.
    QRect characterRect(int offset) const override
    {
        const QString text = box()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(box()->font());
        const QRect area = box()->contentsRect().adjusted(2, 0, -2, 0);
        const int width = metrics.horizontalAdvance(text);
        int left = area.left();
        if (box()->alignment() & Qt::AlignHCenter)
            left += (area.width() - width) / 2;
        else if (box()->alignment() & Qt::AlignRight)
            left = area.right() + 1 - width;
        const QRect local(left + metrics.horizontalAdvance(text.left(offset)),
                          area.top() + (area.height() - metrics.height()) / 2,
                          metrics.horizontalAdvance(text.at(offset)), metrics.height());
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        for (int offset = 0; offset < characterCount(); ++offset)
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }

private:
    TextBoxWidget* box() const { return static_cast<TextBoxWidget*>(widget()); }
};

// A label or a picture. One that acts when clicked has a press action, with its key; one
// wholly covered by an opaque control in front of it does not show; a picture's
// description follows its name, as flat review reads only the name.
class LabelAccessible : public QAccessibleWidget {
public:
    LabelAccessible(ClickableLabel* label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        QString name = label()->accessibleName();
        if (name.isEmpty())
            name = label()->text();
        const QString description = label()->accessibleDescription();
        if (role() == QAccessible::Graphic && !description.isEmpty())
            name += QStringLiteral(". ") + description;
        return name;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (coveredInFront())
            state.invisible = true;
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (label()->acts())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && label()->acts())
            label()->click();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction() && !label()->accessKey().isEmpty())
            return {label()->accessKey().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    ClickableLabel* label() const { return static_cast<ClickableLabel*>(widget()); }

    // Later siblings stand in front.
    bool coveredInFront() const
    {
        const QWidget* parent = label()->parentWidget();
        if (!parent)
            return false;
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(label()) + 1; i < siblings.size(); ++i) {
            const auto* sibling = qobject_cast<const QWidget*>(siblings[i]);
            if (sibling && sibling->isVisible() && sibling->autoFillBackground()
                && sibling->geometry().contains(label()->geometry()))
                return true;
        }
        return false;
    }
};

QAccessibleInterface* accessibleInterfaceOf(const QString& className, QObject* object)
{
    if (className == QLatin1String("TextBoxWidget"))
        return new TextBoxAccessible(static_cast<TextBoxWidget*>(object));
    if (className == QLatin1String("PictureLabel"))
        return new LabelAccessible(static_cast<PictureLabel*>(object), QAccessible::Graphic);
    if (className == QLatin1String("ClickableLabel"))
        return new LabelAccessible(static_cast<ClickableLabel*>(object), QAccessible::StaticText);
    if (className == QLatin1String("Announcement"))
        return new QAccessibleWidget(static_cast<Announcement*>(object), QAccessible::Notification);
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleInterfaceOf);
        return true;
    }();
    (void)installed;
}
