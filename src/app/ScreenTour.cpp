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

#include <functional>
#include <memory>

namespace {
// Time a screen has to lay out and paint, and a popped one to go.
constexpr int settleMs = 150;

struct Stop {
    const char* name;
    std::function<ViewController*()> make;
};

std::function<ViewController*()> plain(const ScreenKey& key) {
    return [key] {
        ScreenRegistry& registry = ScreenRegistry::shared();
        return registry.contains(key) ? registry.instantiate(key) : nullptr;
    };
}

// An exam of the "all questions" row, every question answered, for the exam screens.
void drawAnsweredExam() {
    ExamHolder& holder = ExamHolder::shared();
    holder.setupExamDashboardData();
    holder.prepareExam(ExamKind::All);
    for (const ExamQuestionPtr& question : holder.list())
        question->answeredOption = question->question->q.a;
}

QList<Stop> stops(bool withWeb) {
    using namespace ScreenKeys;
    ScreenRegistry& registry = ScreenRegistry::shared();
    QList<Stop> list{
        {"onboarding 1", plain(onboarding1)},
        {"onboarding 2", plain(onboarding2)},
        {"onboarding 3", plain(onboarding3)},
        {"state list", plain(stateList)},
        {"language choice", plain(languageChoice)},
        {"main menu", plain(mainMenu)},
        {"practice pager",
         [&registry] { return registry.instantiate(practicePager, PracticeMode::Practice); }},
        {"quiz pager",
         [&registry] { return registry.instantiate(practicePager, PracticeMode::Quiz); }},
        {"empty quiz", plain(emptyQuiz)},
        {"exam dashboard", plain(examDashboard)},
        {"exam intro",
         [] {
             drawAnsweredExam();
             return plain(examIntro.key)();
         }},
        {"exam pager",
         [] {
             auto* pager = new ExamViewController(ExamHolder::shared().list());
             ScreenRegistry::markAs(pager, examPager);
             return static_cast<ViewController*>(pager);
         }},
        {"exam result", plain(examResult.key)},
        {"scorecard", plain(scorecard)},
        {"question bank", plain(questionBank)},
        {"favorites menu", plain(favoritesMenu)},
        {"favorite questions", plain(favoriteQuestions)},
        {"favorite signs", plain(favoriteSigns)},
        {"sign categories", plain(signCategories)},
        {"sign grid",
         [&registry] { return registry.instantiate(signGrid, QStringLiteral("regulation")); }},
        {"sign details",
         [&registry] {
             const QList<TrafficSign> signs = fetchSigns();
             if (signs.isEmpty())
                 return static_cast<ViewController*>(nullptr);
             auto sign = std::make_shared<TrafficSignWrapper>(TrafficSignWrapper{
                 signs.first(), TrafficSignState(signs.first().id, false, QString())});
             return registry.instantiate(signDetails, SignDetailsSetup{sign, nullptr});
         }},
        {"settings", plain(settings)},
        {"planner setup", plain(plannerSetup)},
        {"planner countdown", plain(plannerCountdown)},
        {"rating prompt", plain(ratingPrompt)},
    };
    if (withWeb)
        list.append({"feedback", plain(feedback)});
    return list;
}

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
    Tour(NavigationController* window, QList<Stop> stops)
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
        const Stop stop = remaining.takeFirst();
        ViewController* screen = stop.make();
        if (!screen) {
            report(QStringLiteral("%1 not available").arg(QLatin1String(stop.name)));
            next();
            return;
        }
        window->push(screen, false);
        QTimer::singleShot(settleMs, this, [this, name = QLatin1String(stop.name)] {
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
    QList<Stop> remaining;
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
            (new Tour(window, stops(withWeb)))->next();
        },
        window);
}
