#include "app/ScreenTour.h"

#include "frame/AfterFirstFrame.h"
#include "frame/ScreenRegistry.h"
#include "platform/NavigationController.h"
#include "practice/ExamViewController.h"
#include "reference/SignDetailsViewController.h"
#include "store/ExamHolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace {
// Time a screen has to lay out and paint, and a popped one to go.
constexpr int settleMs = 150;

std::function<ViewController*()> plain(const ScreenKey& key) {
    return [key] { return ScreenRegistry::shared().instantiate(key); };
}

// An exam of the "all questions" row, every question answered, for the exam screens.
void drawAnsweredExam() {
    ExamHolder& holder = ExamHolder::shared();
    holder.setupExamDashboardData();
    holder.prepareExam(ExamKind::All);
    for (const ExamQuestionPtr& question : holder.list())
        question->answeredOption = question->question->q.a;
}

// The stops of the screens that are not made from their key alone, by class name: those whose
// opener hands them a value or that need a drawn exam, and those that another stop shows (no
// stops).
QHash<QString, QList<ScreenTour::Stop>> specialStops(bool withWeb) {
    using namespace ScreenKeys;
    using Stop = ScreenTour::Stop;
    ScreenRegistry& registry = ScreenRegistry::shared();
    QHash<QString, QList<Stop>> stops{
        // The window's first screen, standing at the bottom of the stack through the tour.
        {splash.className, {}},
        {practicePager.key.className,
         {{"practice pager", practicePager.key,
           [&registry] { return registry.instantiate(practicePager, PracticeMode::Practice); }},
          {"quiz pager", practicePager.key,
           [&registry] { return registry.instantiate(practicePager, PracticeMode::Quiz); }}}},
        // The question pages come with their pagers.
        {practiceQuestion.key.className, {}},
        {examQuestion.className, {}},
        {examIntro.key.className,
         {{"exam intro", examIntro.key,
           [] {
               drawAnsweredExam();
               return plain(examIntro.key)();
           }}}},
        {examPager.className,
         {{"exam pager", examPager,
           [] {
               auto* pager = new ExamViewController(ExamHolder::shared().list());
               ScreenRegistry::markAs(pager, examPager);
               return static_cast<ViewController*>(pager);
           }}}},
        {examResult.key.className, {{"exam result", examResult.key, plain(examResult.key)}}},
        {signGrid.key.className,
         {{"sign grid", signGrid.key,
           [&registry] { return registry.instantiate(signGrid, QStringLiteral("regulation")); }}}},
        {signDetails.key.className,
         {{"sign details", signDetails.key,
           [&registry] {
               const QList<TrafficSign> signs = fetchSigns();
               if (signs.isEmpty())
                   return static_cast<ViewController*>(nullptr);
               auto sign = std::make_shared<TrafficSignWrapper>(TrafficSignWrapper{
                   signs.first(), TrafficSignState(signs.first().id, false, QString())});
               return registry.instantiate(signDetails, SignDetailsSetup{sign, nullptr});
           }}}},
    };
    if (!withWeb)
        stops.insert(feedback.className, {});
    return stops;
}
} // namespace

QList<ScreenTour::Stop> ScreenTour::stops(const QList<ScreenRegistry::Registered>& screens,
                                          bool withWeb) {
    const QHash<QString, QList<Stop>> special = specialStops(withWeb);
    QList<Stop> list;
    for (const ScreenRegistry::Registered& screen : screens) {
        const QString className = QLatin1String(screen.key.className);
        if (special.contains(className))
            list << special.value(className);
        else if (screen.takesArgument) // a value it needs: no way to make it here
            list << Stop{className, screen.key, {}};
        else
            list << Stop{className, screen.key, plain(screen.key)};
    }
    // The web engine, once loaded, stays: every stop after the form would count it.
    std::stable_partition(list.begin(), list.end(),
                          [](const Stop& stop) { return !(stop.key == ScreenKeys::feedback); });
    return list;
}

namespace {
// Resident memory of the process from /proc, in MiB: now (VmRSS) or the peak (VmHWM).
double residentMiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

void report(const QString& what) {
    qInfo().noquote() << QStringLiteral("tour: %1, resident %2 MiB")
                             .arg(what)
                             .arg(residentMiB("VmRSS:"), 0, 'f', 1);
}

class Tour final : public QObject {
public:
    Tour(NavigationController* window, QList<ScreenTour::Stop> stops)
        : QObject(window), window(window), base(window->topViewController()),
          remaining(std::move(stops)) {}

    void next() {
        if (remaining.isEmpty()) {
            // Pages of libraries mapped from disk count as resident but are shared and can be
            // dropped at any time; the anonymous part is the process's own memory.
            qInfo().noquote() << QStringLiteral("tour: peak resident %1 MiB, resident now %2 MiB "
                                                "(%3 MiB anonymous, %4 MiB mapped from files)")
                                     .arg(residentMiB("VmHWM:"), 0, 'f', 1)
                                     .arg(residentMiB("VmRSS:"), 0, 'f', 1)
                                     .arg(residentMiB("RssAnon:"), 0, 'f', 1)
                                     .arg(residentMiB("RssFile:"), 0, 'f', 1);
            QCoreApplication::quit();
            return;
        }
        const ScreenTour::Stop stop = remaining.takeFirst();
        ViewController* screen = stop.make ? stop.make() : nullptr;
        if (!screen) {
            report(QStringLiteral("%1 not available").arg(stop.name));
            next();
            return;
        }
        window->push(screen, false);
        QTimer::singleShot(settleMs, this, [this, name = stop.name] {
            report(name);
            // Back to where the tour started: the screens above it are freed.
            if (base)
                window->popTo(base, false);
            QTimer::singleShot(settleMs, this, [this] { next(); });
        });
    }

private:
    NavigationController* window;
    QPointer<ViewController> base;
    QList<ScreenTour::Stop> remaining;
};
} // namespace

void ScreenTour::installIfRequested(NavigationController* window) {
    const QByteArray mode = qgetenv("PERMIT_SCREEN_TOUR");
    if (window == nullptr || (mode != "1" && mode != "noweb"))
        return;
    afterFirstFrame(
        [window = QPointer<NavigationController>(window), withWeb = mode == "1"] {
            if (!window)
                return;
            report(QStringLiteral("first frame"));
            (new Tour(window, ScreenTour::stops(ScreenRegistry::shared().screens(), withWeb)))
                ->next();
        },
        window);
}
