#pragma once

#include <QVariant>
#include <QWidget>

class QCheckBox;
class QLabel;

// A survey of the setup list: the tick box `chkSelected`, which writes the survey's own
// `IsSelected` and bubbles "selectionChange", beside four lines: the title, the description,
// when it was created, and whether and since when it is published (the default marked).
class SurveySetupItemRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit SurveySetupItemRenderer(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

    QCheckBox* checkBox() const { return m_check; }
    QList<QLabel*> lines() const { return m_lines; }

    // A server date text ("MM/dd/yyyy", with or without a time) as the row shows it; any other
    // text as it stands.
    static QString df(const QString& serverDate);

private:
    void ticked(bool ticked);

    QVariant m_data;
    QCheckBox* m_check;
    QList<QLabel*> m_lines;
};
