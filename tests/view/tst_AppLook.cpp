#include "Screenshot.h"
#include "StandinFixture.h"
#include "TelumaMobile.h"
#include "TemporaryStoreFolder.h"
#include "bussiness/ServiceLocator.h"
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
#include <QTest>

#include <memory>

// The running app as a user first meets it: its own skin, the splash, tabs and touch targets.
class TestAppLook : public QObject {
    Q_OBJECT

    std::unique_ptr<TemporaryStoreFolder> m_stores;
    std::unique_ptr<StandinFixture> m_standin;
    std::unique_ptr<TelumaMobile> m_app;

    void startApp() {
        m_app = std::make_unique<TelumaMobile>();
        m_app->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_app.get()));
    }
    void waitForSplashToGo() {
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->findChild<MultiDPISplashScreen*>(), 5000);
    }
    toolkit::TabBar* tabBar() const { return qobject_cast<toolkit::TabBar*>(m_app->tabBar()); }

private slots:
    void init() {
        m_stores = std::make_unique<TemporaryStoreFolder>();
        ModelLocator::resetInstance();
        ServiceLocator::clearInstance();
        m_standin = std::make_unique<StandinFixture>();
        ModelLocator::getInstance()->applyDeploymentSettings();
    }
    void cleanup() {
        m_app.reset();
        m_standin.reset();
        ServiceLocator::clearInstance();
        ModelLocator::resetInstance();
        m_stores.reset();
    }

    void theAppPutsOnItsSkinAtStart() {
        qApp->setStyleSheet({});
        startApp();
        QVERIFY(qApp->styleSheet().contains("#actionBar"));
        waitForSplashToGo();
        m_app->setSelectedIndex(1); // a menu screen with its action bar
        QCoreApplication::processEvents();
        // The menu and More icons are white: the bar under them must be dark.
        QWidget* bar = nullptr;
        for (QWidget* candidate : m_app->findChildren<QWidget*>("actionBar"))
            bar = candidate->isVisible() ? candidate : bar;
        QVERIFY(bar);
        const QColor background = bar->grab().toImage().pixelColor(bar->width() / 2, 1);
        QVERIFY2(background.lightnessF() < 0.4, qPrintable(background.name()));
        Screenshot::save(m_app.get(), "app_menu_screen");
    }

    // Qt drops a whole style sheet it cannot parse, with only a warning: the app would be bare.
    void theSkinParses() {
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
        qApp->setStyleSheet({});
        startApp();
        waitForSplashToGo();
        qInstallMessageHandler(previous);
        for (const QString& warning : std::as_const(warnings))
            QVERIFY2(!warning.contains("style sheet", Qt::CaseInsensitive) &&
                         !warning.contains("stylesheet", Qt::CaseInsensitive),
                     qPrintable(warning));
    }

    void theSplashCoversTheStartThenGoes() {
        startApp();
        auto* splash = m_app->findChild<MultiDPISplashScreen*>();
        QVERIFY(splash);
        QVERIFY(splash->isVisible());
        QCOMPARE(splash->geometry(), m_app->rect());
        Screenshot::save(splash, "app_start_splash");
        waitForSplashToGo();
    }

    // Any menu entry can become a tab: each label shows whole, with its icon, at 360 pixels.
    void everyMenuLabelFitsItsTabAt360Pixels() {
        startApp();
        m_app->setSelectedIndex(1); // the login screen hides the tabs
        QCoreApplication::processEvents();
        QCOMPARE(m_app->width(), 360);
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
        startApp();
        waitForSplashToGo();
        const int least = toolkit::Density::scaled(48);
        int checked = 0;
        for (int tab : {0, 1, 2}) { // the login screen, then menu screens
            m_app->setSelectedIndex(tab);
            QCoreApplication::processEvents();
            QList<QWidget*> targets;
            for (QAbstractButton* button : m_app->findChildren<QAbstractButton*>())
                targets << button;
            for (toolkit::ItemRenderer* row : m_app->findChildren<toolkit::ItemRenderer*>())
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
        startApp();
        waitForSplashToGo();
        struct LowRow : toolkit::LabelItemRenderer {
            int measuredHeight(int) const override { return 20; }
        };
        toolkit::ArrayCollection rows(QVariantList{"Dr. Adams", "Dr. Brown"});
        for (bool low : {false, true}) {
            toolkit::ListView list(m_app.get());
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
