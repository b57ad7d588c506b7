#include "frame/AfterFirstFrame.h"
#include "frame/AppDelegate.h"
#include "frame/AppLook.h"
#include "frame/FirstFrameQuit.h"
#include "frame/SceneDelegate.h"
#include "frame/ScreenRegistry.h"
#include "frame/WarmUp.h"
#include "platform/Bundle.h"
#include "platform/FontWarmUp.h"
#include "platform/LaunchToken.h"
#include "platform/NamedImage.h"
#include "platform/NavigationController.h"
#include "platform/SingleInstance.h"
#include "platform/TerminationSignals.h"
#include "practice/Screens.h"
#include "reference/Screens.h"
#include "shell/Screens.h"
#include "store/ConsoleTexts.h"
#include "store/DatabaseNames.h"
#include "store/ProgressRecords.h"
#ifdef PERMIT_SCREEN_TOUR
#include "app/Landmarks.h"
#include "app/ScreenTour.h"
#endif

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QScopeGuard>
#include <unistd.h>

namespace {
// The study content ships with the app; without it no screen can work, so say so once and stop.
bool contentDatabasePresent() {
    if (!Bundle::main().path(dbName, dbExtension).isEmpty())
        return true;
    const QString message = QStringLiteral("The content database %1.%2 is missing from %3.")
                                .arg(dbName, dbExtension, Bundle::main().resourcePath());
    qCritical().noquote() << message;
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::critical(nullptr, QGuiApplication::applicationDisplayName(), message);
    return false;
}

// The icon in the sizes a desktop shows a window's icon at, from a menu entry to a task switcher.
QIcon applicationIcon() {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(NamedImage::get(QStringLiteral("app_icon"), {size, size}));
    return icon;
}

} // namespace

int main(int argc, char* argv[]) {
    // Font set-up runs beside the start of the application object, not before the first text.
    FontWarmUp fonts;
    // The web engine (loaded when a web page is first shown) refuses its sandbox to root.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // What the desktop handed this start, read before Qt takes it out of the environment.
    const LaunchToken launch = LaunchToken::fromEnvironment();
    QApplication app(argc, argv);
    // Names the folders of the settings file and of the progress database.
    QCoreApplication::setOrganizationName(QStringLiteral("permit-study"));
    QCoreApplication::setApplicationName(QStringLiteral("permit-study"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Permit Study"));
    // Ties the window to the installed desktop entry and its icon: on Wayland by this name, on X11
    // by the window's class, the application name, which the entry names as its StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.PermitStudy"));
    // Two copies would overwrite each other's progress: a later start hands over and ends
    // before it reads or writes anything.
    SingleInstance instance(QCoreApplication::applicationName());
    const SingleInstance::Claim claim = instance.claim();
    if (claim == SingleInstance::Claim::AlreadyHeld) {
        if (!instance.activateRunning(launch)) {
            printLine(ConsoleText::runningCopyDidNotAnswer);
            return 1;
        }
        printLine(ConsoleText::handedToRunningCopy);
        return 0;
    }
    // From here on, logout, shutdown, Ctrl+C or a closed terminal end the app as its own quit
    // does (a later start that hands over ends at once as before).
    quitOnTerminationSignals();
    if (claim == SingleInstance::Claim::Unguarded)
        printLine(QString::fromLatin1(ConsoleText::runningUnguarded).arg(instance.lockPath()));
    if (claim == SingleInstance::Claim::TookOver)
        printLine(QString::fromLatin1(ConsoleText::lockTakenOver).arg(instance.lockPath()));
    if (!contentDatabasePresent())
        return 1;
    // Qt's font database is filled on the font thread while the first screen is made (the first
    // widget styled waits for it), and waited for before the application object ends.
    loadFirstFontsBeside(fonts);
    const auto fontsDone = qScopeGuard([&fonts] { fonts.wait(); });
    applyAppStyle(app);
    // One size for the first frame; the others, which take a while to draw, right after it.
    QGuiApplication::setWindowIcon(QIcon(NamedImage::get(QStringLiteral("app_icon"), {64, 64})));

    AppDelegate delegate;
    delegate.didFinishLaunching();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate,
                     &AppDelegate::didDiscardSceneSessions);

    ScreenRegistry& registry = ScreenRegistry::shared();
    registerShellScreens(registry);
    registerPracticeScreens(registry);
    registerReferenceScreens(registry);

    SceneDelegate scene;
    scene.willConnect(registry);
    FirstFrameQuit::installIfRequested(scene.navigationController());
#ifdef PERMIT_SCREEN_TOUR
    ScreenTour::installIfRequested(scene.navigationController());
    Landmarks::installIfRequested(scene.navigationController());
#endif
    instance.bringToFrontOnRequest(scene.navigationController());
    QObject::connect(&instance, &SingleInstance::activationRequested, &app,
                     [] { printLine(ConsoleText::broughtToFront); });
    afterFirstFrame(loadLaterFonts);
    // What the learner's first tap on a menu row would otherwise wait for.
    afterFirstFrame(warmUpLooks);
    afterFirstFrame([] { QGuiApplication::setWindowIcon(applicationIcon()); });
    const int exitCode = app.exec();
    // The progress log is copied into its file and removed now, not left to the process's end.
    closeProgressQueue();
    return exitCode;
}
