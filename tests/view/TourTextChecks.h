#pragma once

#include "TourSizes.h"
#include "toolkit/ApplicationFrame.h"
#include "toolkit/PopUp.h"
#include "toolkit/PopUpManager.h"
#include "toolkit/SkinnableButton.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

// What the screen tour asks of every text a screen shows: it fits its box, it keeps clear of
// the texts around it, and it reads as text, without markup or entities.
namespace tourtext {

// A shown text: the widget, what it shows, where its letters are drawn and what of the window
// may hold them (both in the window's coordinates).
struct ShownText {
    QWidget* widget = nullptr;
    QString text;
    QRect box;
    QRect room;
    // The letters may scroll out of `room` vertically (a row of a list, a field of a form).
    bool scrolls = false;
};

inline QString describe(const QWidget* widget, const QString& text) {
    QStringList path;
    for (const QWidget* w = widget->parentWidget(); w && path.size() < 3; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            path.prepend(w->objectName());
    const QString name = widget->objectName();
    QString shown = text.simplified();
    if (shown.size() > 60)
        shown = shown.left(57) + QStringLiteral("...");
    return QString::fromLatin1(widget->metaObject()->className()) +
           (name.isEmpty() ? QString() : QLatin1Char(' ') + name) +
           (path.isEmpty() ? QString() : QStringLiteral(" in ") + path.join(QLatin1Char('/'))) +
           QStringLiteral(" \"") + shown + QLatin1Char('"');
}

// Whether the label lays its text out as rich text.
inline bool isRich(const QLabel* label) {
    return label->textFormat() == Qt::RichText ||
           (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// The label's text as the user reads it.
inline QString labelText(const QLabel* label) {
    if (!isRich(label))
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// The rectangle inside a label that holds its text: contents, margin and indent taken off.
inline QRect labelRoom(const QLabel* label) {
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    return room;
}

// Where the label draws its letters, in its own coordinates; may be larger than the room.
inline QRect labelBox(const QLabel* label) {
    const QRect room = labelRoom(label);
    const Qt::Alignment align =
        QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (isRich(label)) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        if (label->wordWrap())
            document.setTextWidth(room.width());
        const QSizeF size = document.size();
        const QSize need(qCeil(label->wordWrap() ? document.idealWidth() : size.width()),
                         qCeil(size.height()));
        return QStyle::alignedRect(label->layoutDirection(), align, need, room);
    }
    const int flags = int(align) | Qt::TextExpandTabs | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return label->fontMetrics().boundingRect(room, flags, label->text());
}

inline QString buttonText(const QAbstractButton* button) {
    QString text = button->text();
    // "&&" is an ampersand; a single "&" marks a shortcut and is not drawn.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The room a button gives its text and the box its text takes, in its own coordinates.
inline std::pair<QRect, QRect> buttonRoomAndBox(const QAbstractButton* button) {
    const QFontMetrics metrics = button->fontMetrics();
    const QString text = buttonText(button);
    QStyleOptionButton option;
    option.initFrom(button);
    if (auto* push = qobject_cast<const QPushButton*>(button); push && push->isFlat())
        option.features |= QStyleOptionButton::Flat;
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    int iconWidth = 0;
    if (!button->icon().isNull())
        iconWidth = button->iconSize().width() + 4;
    QSize need(metrics.horizontalAdvance(text) + iconWidth, metrics.height());
    QRect room;
    if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
        room = button->style()->subElementRect(qobject_cast<const QCheckBox*>(button)
                                                   ? QStyle::SE_CheckBoxContents
                                                   : QStyle::SE_RadioButtonContents,
                                               &option, button);
        const QRect box(room.left(), room.center().y() - need.height() / 2, need.width(),
                        need.height());
        return {room, box};
    }
    if (qobject_cast<const QPushButton*>(button)) {
        // What the style adds around a text wider than any least width a style or the skin
        // gives a button is what it keeps from the text.
        constexpr int wide = 10000;
        const int chrome = button->style()
                               ->sizeFromContents(QStyle::CT_PushButton, &option,
                                                  QSize(wide, need.height()), button)
                               .width() -
                           wide;
        room = button->rect();
        const int width = room.width() - chrome;
        room = QRect(room.left() + (room.width() - width) / 2, room.top(), width, room.height());
    } else {
        room = button->contentsRect();
    }
    return {room, QStyle::alignedRect(button->layoutDirection(), Qt::AlignCenter, need, room)};
}

inline QString fieldText(const QLineEdit* field) {
    if (field->echoMode() != QLineEdit::Normal)
        return {};
    return field->text().isEmpty() ? field->placeholderText() : field->text();
}

inline std::pair<QRect, QRect> fieldRoomAndBox(const QLineEdit* field) {
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                       &option, field)
                                         : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (field->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    QRect room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    room = room.marginsRemoved(field->textMargins());
    room.adjust(2, 0, -2, 0); // the field's own margin beside its text
    const QFontMetrics metrics = field->fontMetrics();
    const QSize need(metrics.horizontalAdvance(fieldText(field)), metrics.height());
    return {room, QStyle::alignedRect(field->layoutDirection(), field->alignment(), need, room)};
}

inline std::pair<QRect, QRect> comboRoomAndBox(const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.currentText = combo->currentText();
    option.frame = combo->hasFrame();
    QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                QStyle::SC_ComboBoxEditField, combo);
    const QFontMetrics metrics = combo->fontMetrics();
    int iconWidth = 0;
    if (!combo->itemIcon(combo->currentIndex()).isNull())
        iconWidth = combo->iconSize().width() + 4;
    const QSize need(metrics.horizontalAdvance(combo->currentText()) + iconWidth, metrics.height());
    return {room, QStyle::alignedRect(combo->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                      need, room)};
}

// The window the checks look at: the pop-up on top when one is open, else the frame.
inline QWidget* shownLayer(QWidget* frame) {
    toolkit::PopUp* top = toolkit::PopUpManager::topPopUp(frame);
    return top && top->isVisible() ? static_cast<QWidget*>(top) : frame;
}

inline bool isViewport(const QWidget* widget) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    return area && area->viewport() == widget;
}

// The part of `widget` that the widgets it lies in leave visible, in the window's coordinates.
inline QRect visibleRect(const QWidget* widget, const QWidget* window) {
    QRect visible(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* outer = widget->parentWidget(); outer && outer != window;
         outer = outer->parentWidget())
        visible &= QRect(outer->mapTo(window, QPoint(0, 0)), outer->size());
    return visible;
}

// The texts a chart draws in its scene (axis labels, slice labels, legend names): each must
// stay inside the view that shows it.
inline QList<ShownText> sceneTexts(QGraphicsView* view, QWidget* window) {
    QList<ShownText> texts;
    if (!view->scene())
        return texts;
    const QRect room = visibleRect(view->viewport(), window);
    const QPoint at = view->viewport()->mapTo(window, QPoint(0, 0));
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->toPlainText().trimmed().isEmpty())
            continue;
        // The letters, without the margin the text's document keeps around them.
        const qreal margin = text->document()->documentMargin();
        const QRectF letters = text->boundingRect().adjusted(margin, margin, -margin, -margin);
        const QRect box =
            view->mapFromScene(text->mapToScene(letters)).boundingRect().translated(at);
        if (!room.intersects(box))
            continue;
        texts << ShownText{view, text->toPlainText(), box, room, false};
    }
    return texts;
}

// Every text shown in `window`, hidden and scrolled-away ones left out.
inline QList<ShownText> shownTexts(QWidget* window) {
    QList<ShownText> texts;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->width() <= 0 || widget->height() <= 0)
            continue;
        if (auto* view = qobject_cast<QGraphicsView*>(widget)) {
            texts << sceneTexts(view, window);
            continue;
        }
        ShownText shown;
        shown.widget = widget;
        QRect room, box;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            shown.text = labelText(label);
            room = labelRoom(label);
            box = labelBox(label);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (qobject_cast<toolkit::SkinnableButton*>(button))
                continue; // its skin's own labels show its text
            shown.text = buttonText(button);
            std::tie(room, box) = buttonRoomAndBox(button);
        } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            shown.text = fieldText(field);
            std::tie(room, box) = fieldRoomAndBox(field);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            if (combo->isEditable())
                continue; // its field is checked as a field
            shown.text = combo->currentText();
            std::tie(room, box) = comboRoomAndBox(combo);
        } else {
            continue;
        }
        if (shown.text.trimmed().isEmpty())
            continue;
        const QPoint at = widget->mapTo(window, QPoint(0, 0));
        shown.box = box.translated(at);
        // The room is what the widget gives its text, cut by every widget it lies in; past a
        // scrolling area's viewport only the sides cut, as rows scroll in and out of view.
        QRect roomInWindow = room.translated(at);
        QRect visible = QRect(at, widget->size());
        for (QWidget* outer = widget->parentWidget(); outer; outer = outer->parentWidget()) {
            const QRect outerRect(outer->mapTo(window, QPoint(0, 0)), outer->size());
            visible &= outerRect;
            if (isViewport(outer))
                shown.scrolls = true;
            if (shown.scrolls) {
                roomInWindow.setLeft(qMax(roomInWindow.left(), outerRect.left()));
                roomInWindow.setRight(qMin(roomInWindow.right(), outerRect.right()));
            } else {
                roomInWindow &= outerRect;
            }
            if (outer == window)
                break;
        }
        if (visible.isEmpty() || !visible.intersects(shown.box))
            continue;
        shown.room = roomInWindow;
        texts << shown;
    }
    return texts;
}

// Texts that do not fit their box: elided, cut by their width or by what holds them, or
// wrapped taller than their label.
inline QStringList cutTexts(QWidget* window) {
    constexpr int slack = 1; // rounding of text metrics
    QStringList faults;
    for (const ShownText& shown : shownTexts(window)) {
        const QString what = describe(shown.widget, shown.text);
        // A one-line text cut to its width ends in an ellipsis; a preview of many lines may
        // end in one as it shows the start of a longer text.
        auto* label = qobject_cast<QLabel*>(shown.widget);
        // A chart cuts its texts with three dots.
        const bool chartCut =
            qobject_cast<QGraphicsView*>(shown.widget) && shown.text.endsWith(QLatin1String("..."));
        if (chartCut || (shown.text.contains(QChar(0x2026)) && !(label && label->wordWrap()))) {
            faults << what + QStringLiteral(" is elided");
            continue;
        }
        if (label && label->wordWrap()) {
            const int need = label->heightForWidth(label->width());
            if (need > label->height() + slack) {
                faults << what + QStringLiteral(" wraps to %1 px in a %2 px high label")
                                     .arg(need)
                                     .arg(label->height());
                continue;
            }
        }
        const QRect box = shown.box;
        const QRect room = shown.room;
        if (box.width() > room.width() + slack || box.left() < room.left() - slack ||
            box.right() > room.right() + slack) {
            faults << what + QStringLiteral(" needs %1 px wide, has %2 px")
                                 .arg(box.width())
                                 .arg(qMax(0, room.intersected(box).width()));
            continue;
        }
        if (!shown.scrolls &&
            (box.top() < room.top() - slack - 1 || box.bottom() > room.bottom() + slack + 1)) {
            faults << what + QStringLiteral(" needs %1 px high, has %2 px")
                                 .arg(box.height())
                                 .arg(qMax(0, room.intersected(box).height()));
            continue;
        }
        // Nothing but the screen's edge beside a text.
        if (qobject_cast<QLabel*>(shown.widget) &&
            (box.left() <= window->rect().left() || box.right() >= window->rect().right()))
            faults << what + QStringLiteral(" touches the screen's edge");
    }
    return faults;
}

inline bool inside(const QWidget* widget, const QWidget* outer) {
    return outer->isAncestorOf(widget);
}

// Texts drawn over each other, or side by side on one line with no gap between them.
inline QStringList crowdedTexts(QWidget* window) {
    constexpr int gap = 3; // less than a blank between two words
    QStringList faults;
    const QList<ShownText> texts = shownTexts(window);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const ShownText& a = texts.at(i);
            const ShownText& b = texts.at(j);
            if (inside(a.widget, b.widget) || inside(b.widget, a.widget))
                continue;
            const QRect both = a.box & b.box;
            if (both.width() > 1 && both.height() > 1) {
                faults << describe(a.widget, a.text) + QStringLiteral(" overlaps ") +
                              describe(b.widget, b.text);
                continue;
            }
            // On one line: they share at least half the height of the lower one.
            const int shared =
                qMin(a.box.bottom(), b.box.bottom()) - qMax(a.box.top(), b.box.top()) + 1;
            if (shared * 2 < qMin(a.box.height(), b.box.height()))
                continue;
            const ShownText& left = a.box.left() <= b.box.left() ? a : b;
            const ShownText& right = &left == &a ? b : a;
            const int space = right.box.left() - left.box.right() - 1;
            if (space < gap)
                faults << describe(left.widget, left.text) + QStringLiteral(" runs into ") +
                              describe(right.widget, right.text);
        }
    }
    return faults;
}

// The texts a screen shows as its own; fields are left out, as an editor shows what the user
// will send.
inline QList<ShownText> readTexts(QWidget* window) {
    QList<ShownText> texts = shownTexts(window);
    texts.removeIf([](const ShownText& shown) { return qobject_cast<QLineEdit*>(shown.widget); });
    return texts;
}

// The texts of the shown editors of many lines, as the user reads and edits them.
inline QList<ShownText> editorTexts(QWidget* window) {
    QList<ShownText> texts;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->width() <= 0 || widget->height() <= 0)
            continue;
        ShownText shown;
        shown.widget = widget;
        if (auto* rich = qobject_cast<QTextEdit*>(widget))
            shown.text = rich->toPlainText();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
            shown.text = plain->toPlainText();
        if (!shown.text.trimmed().isEmpty())
            texts << shown;
    }
    return texts;
}

// Markup or character references left in shown text: labels, buttons, chart items, and what
// the fields and editors give the user to read and edit.
inline QStringList rawMarkup(QWidget* window) {
    static const QRegularExpression tag(
        QStringLiteral("<\\s*/?\\s*[A-Za-z][A-Za-z0-9]*(\\s[^<>]*)?/?\\s*>"));
    static const QRegularExpression reference(
        QStringLiteral("&(#[0-9]+|#[xX][0-9a-fA-F]+|[A-Za-z][A-Za-z0-9]{1,31});"));
    QStringList faults;
    for (const ShownText& shown : shownTexts(window) + editorTexts(window)) {
        const auto tagFound = tag.match(shown.text);
        const auto referenceFound = reference.match(shown.text);
        if (tagFound.hasMatch())
            faults << describe(shown.widget, shown.text) + QStringLiteral(" shows the tag ") +
                          tagFound.captured(0);
        else if (referenceFound.hasMatch())
            faults << describe(shown.widget, shown.text) + QStringLiteral(" shows the reference ") +
                          referenceFound.captured(0);
    }
    return faults;
}

// Lines that join two values with a dash but miss one of them ("3:00 PM -", "- Rex"): a blank
// server value put into a pattern. A dash alone, or after a label's colon, stands for a value
// the record does not have.
inline QStringList danglingDashes(QWidget* window) {
    static const QRegularExpression dangling(
        QStringLiteral("[^:\\s]\\s+[-\u2013]\\s*$|^\\s*[-\u2013]\\s+\\S"));
    QStringList faults;
    for (const ShownText& shown : readTexts(window)) {
        for (const QString& line : shown.text.split(QLatin1Char('\n')))
            if (dangling.match(line).hasMatch()) {
                faults << describe(shown.widget, shown.text) +
                              QStringLiteral(" joins a value that is not there");
                break;
            }
    }
    return faults;
}

// Dates and times written otherwise than the app writes them: a day "12/28/2026", a time
// "3:30 PM", both "12/28/2026 3:30 PM".
inline QStringList strayDates(QWidget* window) {
    static const QList<QRegularExpression> strays{
        // 2026-03-02, 2026/12/24
        QRegularExpression(QStringLiteral("\\b\\d{4}[-/]\\d{1,2}[-/]\\d{1,2}\\b")),
        // Dec 28, 2026; December 28 2026
        QRegularExpression(
            QStringLiteral("\\b(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)[a-z]*"
                           "\\.? \\d{1,2},? \\d{4}\\b")),
        // 12/28/26, 1/5/2026
        QRegularExpression(QStringLiteral("\\b(\\d{1,2}/\\d{1,2}/\\d{2}|\\d/\\d{1,2}/\\d{4}|"
                                          "\\d{2}/\\d/\\d{4})\\b(?![/\\d])")),
        // 06:47:00, 03:00 PM, 00:34
        QRegularExpression(QStringLiteral("\\b\\d{1,2}:\\d{2}:\\d{2}\\b")),
        QRegularExpression(QStringLiteral("\\b0\\d:\\d{2} ?[AaPp][Mm]\\b")),
        QRegularExpression(QStringLiteral("(?<![\\d:])\\d{1,2}:\\d{2}\\b(?! ?[AaPp][Mm])(?!:)"))};
    QStringList faults;
    for (const ShownText& shown : shownTexts(window) + editorTexts(window)) {
        for (const QRegularExpression& stray : strays) {
            const auto found = stray.match(shown.text);
            if (found.hasMatch()) {
                faults << describe(shown.widget, shown.text) +
                              QStringLiteral(" writes a date or time as ") + found.captured(0);
                break;
            }
        }
    }
    return faults;
}

// Every text fault of what the frame shows now.
inline QStringList textFaults(QWidget* frame) {
    QWidget* window = shownLayer(frame);
    return cutTexts(window) + crowdedTexts(window) + rawMarkup(window) + danglingDashes(window) +
           strayDates(window);
}

// The text faults of what the frame shows at a phone's width and at a tablet's; the frame
// comes back to its own size.
inline QStringList textFaultsAtSizes(toolkit::ApplicationFrame* frame) {
    QStringList faults;
    const QSize original = frame->screenSize();
    for (const QSize& size : toursizes::screenSizes()) {
        frame->setScreenSize(size);
        QTest::qWait(50); // lists lay out their rows again after a turn of the event loop
        for (const QString& fault : textFaults(frame))
            faults << QStringLiteral("at %1 px: ").arg(size.width()) + fault;
    }
    frame->setScreenSize(original);
    QCoreApplication::processEvents();
    return faults;
}

} // namespace tourtext
