#include "TourTextChecks.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

// The screen tour's text checks catch what they are meant to, and pass what is fine.
namespace {

using Build = std::function<void(QWidget* window)>;

QLabel* label(QWidget* parent, const QString& text, int width = -1) {
    auto* shown = new QLabel(parent);
    shown->setTextFormat(Qt::PlainText);
    shown->setText(text);
    if (width > 0)
        shown->setFixedWidth(width);
    return shown;
}

// An editor of many lines filled with `text`.
template <typename Editor> std::function<QWidget*(QWidget*)> editor(const QString& text) {
    return [=](QWidget* parent) {
        auto* shown = new Editor(parent);
        shown->setPlainText(text);
        return shown;
    };
}

// Two labels side by side, each as wide as its text, `spacing` apart.
Build pair(const QString& first, const QString& second, int spacing) {
    return [=](QWidget* window) {
        auto* row = new QHBoxLayout(window);
        row->setContentsMargins(8, 8, 8, 8);
        row->setSpacing(spacing);
        row->addWidget(label(window, first));
        row->addWidget(label(window, second));
        row->addStretch(1);
    };
}

Build alone(const std::function<QWidget*(QWidget*)>& make) {
    return [=](QWidget* window) {
        auto* column = new QVBoxLayout(window);
        column->setContentsMargins(8, 8, 8, 8);
        column->addWidget(make(window), 0, Qt::AlignLeft);
        column->addStretch(1);
    };
}

} // namespace

Q_DECLARE_METATYPE(Build)

class TestTourTextChecks : public QObject {
    Q_OBJECT

    static QStringList run(const Build& build, const QString& check) {
        QWidget window;
        window.setFixedSize(360, 240);
        build(&window);
        window.show();
        QCoreApplication::processEvents();
        if (check == QLatin1String("cut"))
            return tourtext::cutTexts(&window);
        if (check == QLatin1String("crowded"))
            return tourtext::crowdedTexts(&window);
        if (check == QLatin1String("dates"))
            return tourtext::strayDates(&window);
        return tourtext::rawMarkup(&window);
    }

private slots:
    void checks_data() {
        QTest::addColumn<Build>("build");
        QTest::addColumn<QString>("check");
        QTest::addColumn<bool>("caught");

        const QString date = QStringLiteral("Fecal flotation - 12/26/2026");
        QTest::newRow("a label cut by its width")
            << alone([=](QWidget* w) { return label(w, date, 120); }) << "cut" << true;
        QTest::newRow("a label as wide as its text")
            << alone([=](QWidget* w) { return label(w, date); }) << "cut" << false;
        QTest::newRow("an elided label")
            << alone([](QWidget* w) { return label(w, QStringLiteral("Fecal flot…")); }) << "cut"
            << true;
        QTest::newRow("a wrapped label taller than its box") << alone([](QWidget* w) {
            QLabel* shown = label(w,
                                  QStringLiteral("Call each owner and note it in the chart "
                                                 "before the end of the day."),
                                  120);
            shown->setWordWrap(true);
            shown->setFixedHeight(shown->fontMetrics().height() + 2);
            return shown;
        }) << "cut" << true;
        QTest::newRow("a wrapped label with room") << Build([](QWidget* window) {
            auto* column = new QVBoxLayout(window);
            QLabel* shown = label(window, QStringLiteral("Call each owner and note it."), 120);
            shown->setWordWrap(true);
            column->addWidget(shown);
            column->addStretch(1);
        }) << "cut" << false;
        QTest::newRow("a label cut by what holds it") << Build([=](QWidget* window) {
            auto* box = new QWidget(window);
            box->setGeometry(8, 8, 100, 30);
            label(box, date)->move(0, 0);
        }) << "cut" << true;
        QTest::newRow("a button cut by its width") << alone([](QWidget* w) {
            auto* button = new QPushButton(QStringLiteral("Send reminder e-mail"), w);
            button->setFixedWidth(70);
            return button;
        }) << "cut" << true;
        QTest::newRow("a button with room")
            << alone([](QWidget* w) { return new QPushButton(QStringLiteral("Send"), w); }) << "cut"
            << false;
        QTest::newRow("a field cut by its width") << alone([](QWidget* w) {
            auto* field = new QLineEdit(QStringLiteral("12/27/2026"), w);
            field->setFixedWidth(field->fontMetrics().horizontalAdvance(field->text()));
            return field;
        }) << "cut" << true;
        QTest::newRow("a field with room")
            << alone([](QWidget* w) { return new QLineEdit(QStringLiteral("12/27/2026"), w); })
            << "cut" << false;
        QTest::newRow("a title touching the screen's edge") << Build([](QWidget* window) {
            label(window, QStringLiteral("Radiology"))->move(0, 8);
        }) << "cut" << true;
        QTest::newRow("rows scrolled out of view are not cut") << Build([=](QWidget* window) {
            auto* area = new QScrollArea(window);
            area->setGeometry(8, 8, 300, 50);
            auto* rows = new QWidget;
            auto* column = new QVBoxLayout(rows);
            for (int i = 0; i < 10; ++i)
                column->addWidget(label(rows, date));
            area->setWidget(rows);
            area->verticalScrollBar()->setValue(7);
        }) << "cut" << false;

        QTest::newRow("a glued pair")
            << pair(QStringLiteral("12/29/2026"), QStringLiteral("Dr. Hale"), 0) << "crowded"
            << true;
        QTest::newRow("a pair with a gap")
            << pair(QStringLiteral("12/29/2026"), QStringLiteral("Dr. Hale"), 8) << "crowded"
            << false;
        QTest::newRow("two texts drawn over each other") << Build([](QWidget* window) {
            label(window, QStringLiteral("[NO SHOW] Omar Reyes Pepper"))->move(8, 8);
            label(window, QStringLiteral("Exam 1 at 10:00 AM"))->move(20, 12);
        }) << "crowded" << true;
        QTest::newRow("two lines one under the other") << Build([](QWidget* window) {
            auto* column = new QVBoxLayout(window);
            column->addWidget(label(window, QStringLiteral("[NO SHOW] Omar Reyes Pepper")));
            column->addWidget(label(window, QStringLiteral("Exam 1 at 10:00 AM")));
            column->addStretch(1);
        }) << "crowded" << false;
        QTest::newRow("wide labels whose texts keep apart") << Build([](QWidget* window) {
            auto* row = new QHBoxLayout(window);
            row->setSpacing(0);
            row->addWidget(label(window, QStringLiteral("12/29/2026")), 1);
            QLabel* right = label(window, QStringLiteral("Dr. Hale"));
            right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row->addWidget(right, 1);
        }) << "crowded" << false;

        QTest::newRow("a raw tag")
            << alone([](QWidget* w) { return label(w, QStringLiteral("<b>Call</b> each owner")); })
            << "raw" << true;
        QTest::newRow("a raw entity") << alone([](QWidget* w) {
            return label(w, QStringLiteral("each owner &amp; note it"));
        }) << "raw" << true;
        QTest::newRow("a numeric reference")
            << alone([](QWidget* w) { return label(w, QStringLiteral("Lisa&#39;s dog")); }) << "raw"
            << true;
        QTest::newRow("a raw tag on a button")
            << alone([](QWidget* w) { return new QPushButton(QStringLiteral("<i>Send</i>"), w); })
            << "raw" << true;
        QTest::newRow("a double-escaped rich label") << alone([](QWidget* w) {
            auto* shown = new QLabel(w);
            shown->setTextFormat(Qt::RichText);
            shown->setText(QStringLiteral("<b>Rex</b> &amp;amp; Max"));
            return shown;
        }) << "raw" << true;
        QTest::newRow("plain text with angles and ampersands") << alone([](QWidget* w) {
            return label(w, QStringLiteral("weight < 5 kg & > 2 kg, <anna@example.com>"));
        }) << "raw" << false;
        QTest::newRow("a field filled with a raw tag") << alone([](QWidget* w) {
            return new QLineEdit(QStringLiteral("<b>Call</b> each owner"), w);
        }) << "raw" << true;
        QTest::newRow("an editor filled with a raw entity")
            << alone(editor<QTextEdit>(QStringLiteral("each owner &amp; note it"))) << "raw"
            << true;
        QTest::newRow("a plain editor filled with a raw tag")
            << alone(editor<QPlainTextEdit>(QStringLiteral("<p>Weigh <b>Mimi</b></p>"))) << "raw"
            << true;
        QTest::newRow("an editor showing its text")
            << alone(editor<QTextEdit>(QStringLiteral("Call each owner & note it in the chart.")))
            << "raw" << false;
        QTest::newRow("a hidden label") << alone([](QWidget* w) {
            QLabel* shown = label(w, QStringLiteral("<b>x</b>"));
            shown->hide();
            return shown;
        }) << "raw" << false;

        const QList<std::pair<const char*, bool>> dates{{"Due 12/28/2026 3:30 PM", false},
                                                        {"Exam 1 at 9:00 AM", false},
                                                        {"12/28/2026 - 01/04/2027", false},
                                                        {"Mon 12/28/2026", false},
                                                        {"Weight 5.2 kg, ratio 1/2", false},
                                                        {"Due 12/28/26", true},
                                                        {"Mon, Dec 28, 2026", true},
                                                        {"Ordered 2026-03-02", true},
                                                        {"Received 2026/12/24", true},
                                                        {"1/5/2026", true},
                                                        {"06:47:00 AM", true},
                                                        {"03:00 PM", true},
                                                        {"Logged at 00:34", true}};
        for (const auto& [text, caught] : dates)
            QTest::newRow(text) << alone([text = QString::fromUtf8(text)](QWidget* w) {
                return label(w, text);
            }) << "dates" << caught;
        QTest::newRow("a date in an editor")
            << alone(editor<QPlainTextEdit>(QStringLiteral("Seen 2026-03-02"))) << "dates" << true;
    }
    void checks() {
        QFETCH(Build, build);
        QFETCH(QString, check);
        QFETCH(bool, caught);
        const QStringList faults = run(build, check);
        QVERIFY2(faults.isEmpty() != caught, qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestTourTextChecks)
#include "tst_TourTextChecks.moc"
