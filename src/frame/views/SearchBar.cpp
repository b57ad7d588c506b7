#include "frame/views/SearchBar.h"

#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "platform/NamedImage.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

SearchBar::SearchBar(const QString& placeholder, const QString& cancelText, QWidget* parent)
    : QWidget(parent), searchField(new QLineEdit(this)), cancel(new QPushButton(cancelText, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 4, 16, 8);
    row->setSpacing(4);
    setRole(searchField, Role::Search);
    searchField->setPlaceholderText(placeholder);
    // The clear button takes its icon from the stylesheet only when the field is polished first.
    searchField->ensurePolished();
    searchField->setClearButtonEnabled(true);
    // Editing begins with a tap, not as soon as the screen appears.
    searchField->setFocusPolicy(Qt::ClickFocus);
    searchField->addAction(
        QIcon(NamedImage::get(QStringLiteral("ic_search"), {20, 20}, devicePixelRatioF())),
        QLineEdit::LeadingPosition);
    setRole(cancel, Role::Text);
    cancel->setCursor(Qt::PointingHandCursor);
    cancel->setFocusPolicy(Qt::NoFocus);
    cancel->hide();
    row->addWidget(searchField, 1);
    row->addWidget(cancel);

    connect(searchField, &QLineEdit::textChanged, this, &SearchBar::textDidChange);
    searchField->installEventFilter(this);
    connect(cancel, &QPushButton::clicked, this, &SearchBar::searchBarCancelButtonClicked);
    nameOutlets({{searchField, u"searchBar"_s}, {cancel, u"cancelButton"_s}});
}

void SearchBar::searchBarTextDidBeginEditing() {
    cancel->show();
}

void SearchBar::searchBarCancelButtonClicked() {
    cancel->hide();
    searchField->clearFocus();
}

bool SearchBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == searchField && event->type() == QEvent::FocusIn) {
        // A press that gives the field its focus may lie on its clear control: the cancel
        // control, which narrows the field and so moves the clear control, waits for the
        // release, so that the press and the release land on the same spot and clear the text.
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            waitingForRelease = true;
            qApp->installEventFilter(this);
        } else {
            searchBarTextDidBeginEditing();
        }
    }
    if (waitingForRelease && event->type() == QEvent::MouseButtonRelease) {
        waitingForRelease = false;
        qApp->removeEventFilter(this);
        // After the release has done its work.
        QTimer::singleShot(0, this, [this] {
            if (searchField->hasFocus())
                searchBarTextDidBeginEditing();
        });
    }
    return QWidget::eventFilter(watched, event);
}
