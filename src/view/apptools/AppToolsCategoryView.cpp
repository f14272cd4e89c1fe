/*
 * Turns a subclass's descriptors into arrow rows and opens a screen by the type of the row tapped.
 * Each activation rebuilds the rows from descriptors() and replaces the source of m_listMenu, to
 * which the list stays bound. The row carries the descriptor's type along, and the tap looks it up
 * in the table given to setScreens.
 */
#include "view/apptools/AppToolsCategoryView.h"

#include "helper/CodeWords.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "view/more/MenuRowRenderer.h"

#include <QVBoxLayout>

namespace {
bool isWordCharacter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_');
}
} // namespace

AppToolsCategoryView::AppToolsCategoryView(QWidget* parent)
    : ViewBase(parent)
    , m_listMenu(new toolkit::ArrayCollection(this))
    , m_list(new toolkit::ListView(this)) {
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRendererFactory([] { return new MenuRowRenderer(MenuRowRenderer::Arrow); });
    m_list->setDataProvider(m_listMenu);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_list);
    connect(m_list, &toolkit::ListView::itemClicked, this, [this](int index, const QVariant& row) {
        if (index < 0)
            return;
        const QString screen = screenOf(Record::from(row).value(QStringLiteral("type")).toString());
        if (!screen.isEmpty())
            openScreen(screen);
    });
}

QString AppToolsCategoryView::titleCase(const QString& title) {
    QString text = title.toLower();
    for (int i = 0; i < text.size(); ++i) {
        // Each character is compared with its left neighbour, which may already be a capital; that
        // is harmless, as a capital ASCII letter is still a word character. "FOLLOW-UP calls"
        // becomes "Follow-Up Calls".
        const bool boundary = i == 0
                                  ? isWordCharacter(text.at(0))
                                  : isWordCharacter(text.at(i)) != isWordCharacter(text.at(i - 1));
        if (boundary)
            text[i] = text.at(i).toUpper();
    }
    return text;
}

void AppToolsCategoryView::activate() {
    // The rows are built here and not in the constructor, where the pure virtual descriptors()
    // could not yet reach the subclass.
    rebuildRows();
}

void AppToolsCategoryView::rebuildRows() {
    QVariantList rows;
    for (const QVariant& value : descriptors()) {
        const Record descriptor = Record::from(value);
        // A descriptor with no `visible` value is left out, just like one set to false.
        if (descriptor.value(QStringLiteral("visible")) != QVariant(true))
            continue;
        Record row;
        // A tool of a known type reads as its screen's title, any other by its own title.
        const QVariant type = descriptor.value(QStringLiteral("type"));
        // An answer equal to the type's own text is taken to mean that the type is not known.
        const QString known = CodeWords::appointmentTool(type);
        row.set(QStringLiteral("label"),
                known == type.toString()
                    ? titleCase(descriptor.value(QStringLiteral("title")).toString())
                    : known);
        row.set(QStringLiteral("type"), descriptor.value(QStringLiteral("type")));
        if (m_rowsCarryCount)
            row.set(QStringLiteral("Count"), 0);
        rows.append(QVariant::fromValue(row));
    }
    m_listMenu->setSource(rows);
}
