#include "FreshAppRun.h"
#include "Screenshot.h"
#include "TelumaMobile.h"
#include "model/ConfigurationModel.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/Density.h"
#include "toolkit/ItemRenderer.h"
#include "toolkit/LabelItemRenderer.h"
#include "toolkit/ListView.h"
#include "toolkit/TabBar.h"
#include "view/splashscreen/MultiDPISplashScreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

#include <memory>

// The running app as a user first meets it: its own skin, the splash, tabs and touch targets.
class TestAppLook : public QObject {
    Q_OBJECT

    std::unique_ptr<FreshAppRun> m_run;

    void waitForSplashToGo() {
        QTRY_VERIFY_WITH_TIMEOUT(!m_run->app->findChild<MultiDPISplashScreen*>(), 5000);
    }
    toolkit::TabBar* tabBar() const { return qobject_cast<toolkit::TabBar*>(m_run->app->tabBar()); }

private slots:
    void init() {
        m_run = std::make_unique<FreshAppRun>();
        QVERIFY(m_run->isRunning());
    }
    void cleanup() { m_run.reset(); }

    void theAppPutsOnItsSkinAtStart() {
        qApp->setStyleSheet({});
        m_run->start();
        QVERIFY(qApp->styleSheet().contains("#actionBar"));
        waitForSplashToGo();
        m_run->app->setSelectedIndex(1); // a menu screen with its action bar
        QCoreApplication::processEvents();
        // The menu and More icons are white: the bar under them must be dark.
        QWidget* bar = nullptr;
        for (QWidget* candidate : m_run->app->findChildren<QWidget*>("actionBar"))
            bar = candidate->isVisible() ? candidate : bar;
        QVERIFY(bar);
        const QColor background = bar->grab().toImage().pixelColor(bar->width() / 2, 1);
        QVERIFY2(background.lightnessF() < 0.4, qPrintable(background.name()));
        Screenshot::save(m_run->app.get(), "app_menu_screen");
    }

    // Qt drops a whole style sheet it cannot parse, with only a warning: the app would be bare.
    void theSkinParses() {
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
        qApp->setStyleSheet({});
        m_run->start();
        waitForSplashToGo();
        qInstallMessageHandler(previous);
        for (const QString& warning : std::as_const(warnings))
            QVERIFY2(!warning.contains("style sheet", Qt::CaseInsensitive) &&
                         !warning.contains("stylesheet", Qt::CaseInsensitive),
                     qPrintable(warning));
    }

    // The splash covers the window while it is built and goes as soon as the first screen is
    // ready: it stays no minimum time (it used to stay a whole second over a ready login).
    void theSplashCoversTheStartThenGoesAtOnce() {
        m_run->app = std::make_unique<TelumaMobile>();
        QPointer<MultiDPISplashScreen> splash = m_run->app->findChild<MultiDPISplashScreen*>();
        QVERIFY(splash);
        QCOMPARE(splash->geometry(), m_run->app->rect());
        Screenshot::save(splash, "app_start_splash");
        QElapsedTimer clock;
        clock.start();
        m_run->app->show();
        QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 5000);
        QVERIFY2(clock.elapsed() < 800, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(QTest::qWaitForWindowExposed(m_run->app.get()));
        QVERIFY(m_run->app->findChild<QWidget*>("txtEmail")->isVisible());
    }

    // Any menu entry can become a tab: each label shows whole, with its icon, at 360 pixels.
    void everyMenuLabelFitsItsTabAt360Pixels() {
        m_run->start();
        m_run->app->setSelectedIndex(1); // the login screen hides the tabs
        QCoreApplication::processEvents();
        QCOMPARE(m_run->app->width(), 360);
        toolkit::TabBar* bar = tabBar();
        QVERIFY(bar);
        QCOMPARE(bar->count(), 4);
        for (const QVariant& entry : ConfigurationModel::defaultConfMenu()) {
            const QString label = Record::from(entry).value("label").toString();
            for (int i = 0; i < bar->count(); ++i)
                bar->setTabText(i, label);
            QCoreApplication::processEvents();
            for (int i = 0; i < bar->count(); ++i) {
                const QRect room = bar->labelRect(i);
                const QRect needed =
                    bar->fontMetrics().boundingRect(room, toolkit::TabBar::LabelFlags, label);
                QVERIFY2(room.contains(needed), qPrintable(QString("%1: %2x%3 in %4x%5")
                                                               .arg(label)
                                                               .arg(needed.width())
                                                               .arg(needed.height())
                                                               .arg(room.width())
                                                               .arg(room.height())));
                QVERIFY(bar->tabRect(i).contains(room));
            }
        }
    }

    void buttonsAndRowsAreBigEnoughToTouch() {
        m_run->start();
        waitForSplashToGo();
        const int least = toolkit::Density::scaled(48);
        int checked = 0;
        for (int tab : {0, 1, 2}) { // the login screen, then menu screens
            m_run->app->setSelectedIndex(tab);
            QCoreApplication::processEvents();
            QList<QWidget*> targets;
            for (QAbstractButton* button : m_run->app->findChildren<QAbstractButton*>())
                targets << button;
            for (toolkit::ItemRenderer* row : m_run->app->findChildren<toolkit::ItemRenderer*>())
                targets << row;
            for (QWidget* target : targets) {
                if (!target->isVisible())
                    continue;
                QVERIFY2(target->height() >= least, qPrintable(target->objectName() + " " +
                                                               QString::number(target->height())));
                ++checked;
            }
        }
        QVERIFY(checked > 0);
        QVERIFY(tabBar()->height() >= least);
    }

    // Rows that measure themselves lower than a finger still get the skin's height.
    void rowsInTheAppAreBigEnoughToTouch() {
        m_run->start();
        waitForSplashToGo();
        struct LowRow : toolkit::LabelItemRenderer {
            int measuredHeight(int) const override { return 20; }
        };
        toolkit::ArrayCollection rows(QVariantList{"Dr. Adams", "Dr. Brown"});
        for (bool low : {false, true}) {
            toolkit::ListView list(m_run->app.get());
            if (low)
                list.setItemRenderer<LowRow>();
            else
                list.setItemRenderer<toolkit::LabelItemRenderer>();
            list.setDataProvider(&rows);
            list.setGeometry(0, 0, 360, 300);
            list.show();
            QCoreApplication::processEvents();
            for (int i = 0; i < rows.length(); ++i) {
                QVERIFY(list.rendererAt(i));
                QVERIFY(list.rendererAt(i)->height() >= toolkit::Density::scaled(48));
            }
        }
    }
};

QTEST_MAIN(TestAppLook)
#include "tst_AppLook.moc"
