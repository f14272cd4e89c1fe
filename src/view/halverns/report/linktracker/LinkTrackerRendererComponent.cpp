/*
 * Shows a tracked link as six stacked labels, created once by name and rewritten by setData. The
 * labels are reached by their place in m_lines, so the order of the names in the constructor and
 * the indexes used in setData and fitAddress must be changed together.
 */
#include "view/halverns/report/linktracker/LinkTrackerRendererComponent.h"

#include "platform/amf/Record.h"
#include "view/record/petinfo/SectionText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

LinkTrackerRendererComponent::LinkTrackerRendererComponent(QWidget* parent)
    : QWidget(parent) {
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    const QStringList names{QStringLiteral("lblTitle"),     QStringLiteral("lblPath"),
                            QStringLiteral("lblUrl"),       QStringLiteral("lblClicks"),
                            QStringLiteral("lblLastClick"), QStringLiteral("lblSource")};
    m_lines = SectionText::lines(names, this, texts);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->addLayout(texts, 1);
}

void LinkTrackerRendererComponent::setData(const QVariant& data) {
    m_data = data;
    const Record link = Record::from(data);
    auto text = [&link](const char* field) { return link.value(QLatin1String(field)).toString(); };
    m_lines[0]->setText(text("Title"));
    // This field is added by LinkTrackerView's row shaper, which derives it from UrlLink.
    m_lines[1]->setText(text("path"));
    // Has to be set before fitAddress, which reads the address from the member.
    m_urlLink = text("UrlLink");
    fitAddress();
    m_lines[3]->setText(tr("Clicks: ") + text("Clicks") + tr(" | Unique: ") + text("UniqueClicks"));
    const QString last = text("LastClicked");
    m_lines[4]->setText(last.isEmpty() ? tr("Not clicked yet") : tr("Last click: ") + last);
    m_lines[5]->setText(tr("From: ") + text("Source"));
    // Hides the line when there is no source, so that "From: " does not stand alone.
    m_lines[5]->setVisible(!text("Source").isEmpty());
}

void LinkTrackerRendererComponent::fitAddress() {
    // An address has no blanks to wrap at: it may break after its separators instead, so the
    // whole of it shows on as many lines as it needs.
    static const QString separators = QStringLiteral("/?&=.-_");
    QString breakable;
    // Room for the worst case, a separator at each character, which doubles the length.
    breakable.reserve(m_urlLink.size() * 2);
    for (const QChar c : std::as_const(m_urlLink)) {
        breakable += c;
        // A zero-width space allows a break without showing: "a.b/c" grows from 5 characters to 7
        // and looks the same. The tooltip and m_urlLink keep the address without these additions.
        if (separators.contains(c))
            breakable += QChar(0x200B);
    }
    QLabel* label = m_lines[2];
    label->setText(breakable);
    label->setToolTip(m_urlLink);
}
