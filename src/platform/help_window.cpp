/*
 * Shows help pages in one window kept by WindowHelp, which makes a HelpWindow whenever none
 * exists, makes the active modal window its owner, and then shows, raises and activates it.
 * HelpWindow::showKeyword turns a keyword into a page name through helpPage. It loads the page
 * from the installed help folder when that file exists there, and otherwise from the compiled-in
 * resources. The back button follows the browser's history, so it is enabled only once a second
 * page has been shown.
 */
#include "platform/help_window.h"

#include "common/help_keywords.h"
#include "platform/program_folder.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace arkivo::platform {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Arkivo-ohje"));
    resize(560, 480);
    // Pages installed with the program come first; the compiled-in copies stand in for missing ones.
    const QString data = dataFolder();
    // With no data folder the help folder stays empty, and showKeyword then never looks on disk.
    m_helpFolder = data.isEmpty() ? QString() : data + QStringLiteral("/help");
    m_browser->setSearchPaths({m_helpFolder, QStringLiteral(":/help")});
    m_browser->setOpenExternalLinks(true);

    auto* contents = new QPushButton(QStringLiteral("&Sisällys"), this);
    m_back = new QPushButton(QStringLiteral("&Takaisin"), this);
    auto* close = new QPushButton(QStringLiteral("&Sulje"), this);
    close->setObjectName(QStringLiteral("Sulje"));
    m_back->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { showKeyword(QStringLiteral("Sisällys")); });
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    // Keeps the back button in step with the browser history. It starts disabled because the first
    // page has nothing behind it.
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(m_back);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
}

void HelpWindow::showKeyword(const QString& keyword) {
    const QString page = helpPage(keyword);
    // An installed copy is used only when that exact file exists. Otherwise the same page name is
    // read from the qrc:/help resources.
    if (!m_helpFolder.isEmpty() && QFileInfo::exists(m_helpFolder + u'/' + page))
        m_browser->setSource(QUrl::fromLocalFile(m_helpFolder + u'/' + page));
    else
        m_browser->setSource(QUrl(QStringLiteral("qrc:/help/") + page));
}

// Gives only the file name of the shown page, such as "x.html", whichever of the two sources it
// came from.
QString HelpWindow::currentPage() const {
    return m_browser->source().fileName();
}

WindowHelp::~WindowHelp() {
    delete m_window;
}

void WindowHelp::show(const QString& keyword) {
    // A modal window (the about window, Tetris, backup) blocks every window
    // that is not its own: help opened from one belongs to it, so that it can
    // be read and closed while that window stays up.
    QWidget* owner = QApplication::activeModalWidget();
    // setParent with Qt::Window changes which modal window owns the help while keeping it a
    // top-level window. Changing the parent hides a widget, which is why show() follows.
    if (!m_window)
        m_window = new HelpWindow(owner);
    else if (m_window->parentWidget() != owner)
        m_window->setParent(owner, Qt::Window);
    m_window->showKeyword(keyword);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

} // namespace arkivo::platform
