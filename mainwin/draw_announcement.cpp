// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/draw_announcement.h"

#include <QCoreApplication>
#include <QStringList>

#include "core/form1_module.h"
#include "runtime/announcement.h"
#include "ticket/marks.h"

DrawAnnouncement::DrawAnnouncement(Form1Module& m, const Marks& marks, FocusReturn& focus, QWidget& window)
    : m_(m), marks_(marks), focus_(focus), announcement_(new Announcement(&window))
{}

void DrawAnnouncement::Fokus()
{
    focus_.Fokus();
    announcement_->announce(sentence());
}

// The shown balls left to right, then the shown extra boxes as the variant line has them:
// the first extra in Text(19) where two are drawn.
QString DrawAnnouncement::sentence() const
{
    const QString comma = QStringLiteral(", ");
    QStringList main;
    for (int k = 1; k <= kBallBoxes; ++k)
        if (m_.shar(k).visible())
            main << m_.shar(k).text();
    QStringList extras;
    for (int k : {19, 18})
        if (m_.Text(k).visible())
            extras << m_.Text(k).text();
    QString drawn = main.join(comma);
    if (!extras.isEmpty())
        drawn += QStringLiteral(" + ") + extras.join(comma);
    QStringList crossed;
    for (int n : marks_.crossed())
        crossed << QString::number(n);
    return QCoreApplication::translate("Form1", "Выпали: %1; зачёркнуты на билете: %2").arg(drawn, crossed.join(comma));
}
