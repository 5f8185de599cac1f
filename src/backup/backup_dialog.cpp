// TForm2: construction of the backup dialog's two pages and progress strip.

#include "backup/backup_dialog.h"

#include "backup/backup_prompts.h"
#include "controls/push_button.h"
#include "settings/attach_tool_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QTabWidget>
#include <QTreeView>

namespace {

// Builds the modal backup dialog TForm2 at a fixed 541 by 445 size: a tab widget with a backup
// page and a restore page, and a progress bar and a status label in the strip below. Every widget
// gets an object name, plus a tooltip when one is given, through named(), and buttons come from
// makeButton. Each page builder wires its controls to TForm2's handlers, and the restore page ends
// by browsing to the home folder. The constructor also gives the Backupfile1 engine its fixed
// settings, routes its progress to Backupfile1Progress, and installs a DialogPrompts that the
// destructor detaches and deletes.
template <typename W> W* named(W* widget, const char* name, const QString& hint = QString()) {
    widget->setObjectName(QLatin1String(name));
    if (!hint.isEmpty())
        widget->setToolTip(hint);
    return widget;
}

} // namespace

// Builds the widgets first and sets up the engine afterwards; the page builders connect their
// signals as they go.
TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Varmuuskopiointi"));
    // The absolute geometries below all assume exactly this 541 by 445 window.
    setFixedSize(541, 445);
    setModal(true);

    PageControl1 = named(new QTabWidget(this), "PageControl1");
    // The tab widget is 429 pixels high, which leaves a 16-pixel strip at the bottom of the
    // 445-pixel window: the progress bar takes x 0 to 270 and the label x 274 to 537.
    PageControl1->setGeometry(0, 0, 541, 429);
    auto* backupPage = named(new QWidget, "TabSheet1");
    auto* restorePage = named(new QWidget, "TabSheet2");
    PageControl1->addTab(backupPage, QStringLiteral("Tee varmuuskopio"));
    PageControl1->addTab(restorePage, QStringLiteral("Palauta varmuuskopiosta"));
    buildBackupPage(backupPage);
    buildRestorePage(restorePage);

    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setGeometry(0, 429, 270, 16);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    // The progress bar starts hidden, with a 0 to 100 range and no text; the label beside it
    // starts empty.
    ProgressBar1->hide();
    Label1 = named(new QLabel(this), "Label1");
    Label1->setGeometry(274, 429, 263, 16);

    // Fixed settings of the engine; the rest is set before each run.
    using namespace arkivo::backup;
    Backupfile1.setBackupMode(bmAll);
    Backupfile1.setCompressionLevel(clFastest);
    Backupfile1.setRestoreMode(rmAll);
    Backupfile1.setSetArchiveFlag(true);
    Backupfile1.setMaxSize(0);
    // The lambda only forwards to Backupfile1Progress with the same arguments, cont included by
    // reference, so whatever the handler sets in it reaches the engine.
    Backupfile1.OnProgress = [this](TBackupFile& sender, const QString& name, TPercentage percent, bool& cont) {
        Backupfile1Progress(sender, name, percent, cont);
    };
    // The dialog owns the prompts object through a plain pointer; the destructor deletes it.
    m_prompts = new DialogPrompts;
    Backupfile1.setPrompts(m_prompts);
    // The help key is the same text as the window title.
    arkivo::attachToolWindow(this, {.help = QStringLiteral("Varmuuskopiointi")});
}

// Detaches the prompts from the engine before deleting them, so the engine never holds a freed
// pointer while it is still alive.
TForm2::~TForm2() {
    Backupfile1.setPrompts(nullptr);
    delete m_prompts;
}

void TForm2::buildBackupPage(QWidget* page) {
    // The file list fills the page's left side at 300 by 385; the buttons and fields stand in a
    // 205-pixel column from x 320.
    FileListBox = named(new QListWidget(page), "FileListBox");
    FileListBox->setGeometry(8, 8, 300, 385);

    // The three top buttons are stacked 32 pixels apart, at y 8, 40 and 72, each 27 pixels high.
    Button1 = arkivo::controls::makeButton(page, QStringLiteral("&Lisää tiedosto(t) "),
                                           {.name = QStringLiteral("Button1"),
                                            .hint = QStringLiteral("Lisää varmuuskopioitava tiedosto tai tiedostot"),
                                            .place = QRect(320, 8, 205, 27),
                                            .enterClicks = false});
    Button4 = arkivo::controls::makeButton(
        page, QStringLiteral("&Käytä yleismerkkejä"),
        {.name = QStringLiteral("Button4"),
         .hint = QStringLiteral("Lisää varmuuskopioitavat tiedostot käyttäen yleismerkkejä"),
         .place = QRect(320, 40, 205, 27),
         .enterClicks = false});
    Button5 = arkivo::controls::makeButton(page, QStringLiteral("&Tyhjennä"),
                                           {.name = QStringLiteral("Button5"),
                                            .hint = QStringLiteral("Tyhjennä näyttö"),
                                            .place = QRect(320, 72, 205, 27),
                                            .enterClicks = false});

    Label2 = named(new QLabel(QStringLiteral("&Paketin otsikko:"), page), "Label2", QStringLiteral("Paketin otsikko"));
    Label2->setGeometry(320, 110, 205, 16);
    EdBackupTitle = named(new QLineEdit(QStringLiteral("Kopio"), page), "EdBackupTitle",
                          QStringLiteral("Kirjoita tähän paketille kuvaava nimi"));
    EdBackupTitle->setGeometry(320, 128, 205, 23);
    // As the label's buddy, the line edit takes the focus on the label's Alt+P shortcut.
    Label2->setBuddy(EdBackupTitle);

    CbSaveFileID = named(new QCheckBox(QStringLiteral("T&allenna tiedot"), page), "CbSaveFileID",
                         QStringLiteral("Lisätään muistiin tiedoston koko ja ikä"));
    CbSaveFileID->setGeometry(320, 160, 205, 20);
    // Checked by default, in line with the command line, which stores the file-ID list unless
    // --no-file-ids is given.
    CbSaveFileID->setChecked(true);

    // Volumes for removable media; the floppy rule of the save path still applies.
    LbVolumeSize = named(new QLabel(QStringLiteral("&Osan koko:"), page), "LbVolumeSize");
    LbVolumeSize->setGeometry(320, 190, 205, 16);
    CbVolumeSize = named(new QComboBox(page), "CbVolumeSize",
                         QStringLiteral("Jaetaan paketti osiin siirrettävälle tallennusvälineelle"));
    CbVolumeSize->setGeometry(320, 208, 205, 23);
    // Each item's data is the volume size in decimal bytes, with 0 on the first item: "1,44 MB"
    // holds 1400000 and "2000 MB" holds 2000000000.
    CbVolumeSize->addItem(QStringLiteral("Ei jakoa"), 0);
    CbVolumeSize->addItem(QStringLiteral("1,44 MB"), 1400000);
    CbVolumeSize->addItem(QStringLiteral("100 MB"), 100000000);
    CbVolumeSize->addItem(QStringLiteral("700 MB"), 700000000);
    CbVolumeSize->addItem(QStringLiteral("2000 MB"), 2000000000);
    LbVolumeSize->setBuddy(CbVolumeSize);

    // The main action button is 35 pixels high and stands apart below the volume size.
    Button2 = arkivo::controls::makeButton(page, QStringLiteral("Tee &varmuuskopio !"),
                                           {.name = QStringLiteral("Button2"),
                                            .hint = QStringLiteral("Tee varmuuskopio"),
                                            .place = QRect(320, 250, 205, 35),
                                            .enterClicks = false});
    Button7 = arkivo::controls::makeButton(page, QStringLiteral("Ohje F1"),
                                           {.name = QStringLiteral("Button7"),
                                            .hint = QStringLiteral("Ohje"),
                                            .place = QRect(320, 330, 100, 27),
                                            .enterClicks = false});
    BtnCancel = arkivo::controls::makeButton(page, QStringLiteral("&Sulje"),
                                             {.name = QStringLiteral("BtnCancel"),
                                              .hint = QStringLiteral("Sulje sivu"),
                                              .place = QRect(425, 330, 100, 27),
                                              .enterClicks = false});

    // Connected once every widget on the page exists; BtnCancelClick is later shared with Button6
    // on the restore page.
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button4, &QPushButton::clicked, this, &TForm2::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm2::Button5Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(Button7, &QPushButton::clicked, this, &TForm2::Button7Click);
    connect(BtnCancel, &QPushButton::clicked, this, &TForm2::BtnCancelClick);
}

// Builds the restore page: a volume picker over a folder tree on the left, with the file list
// below them, and the archive's title, contents and restore-target options on the right.
void TForm2::buildRestorePage(QWidget* page) {
    DriveComboBox1 = named(new QComboBox(page), "DriveComboBox1", QStringLiteral("Valitse asema"));
    DriveComboBox1->setGeometry(8, 8, 200, 23);
    // Skips volumes that are not valid or not ready, and pseudo file systems such as proc or
    // sysfs.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString fs = QString::fromLatin1(volume.fileSystemType());
        static const QStringList pseudo = {"proc",        "sysfs",     "devpts",   "cgroup",  "cgroup2",
                                           "securityfs",  "debugfs",   "tracefs",  "mqueue",  "pstore",
                                           "bpf",         "hugetlbfs", "configfs", "fusectl", "autofs",
                                           "binfmt_misc", "devtmpfs",  "nsfs",     "overlay"};
        // A pseudo file system mounted at / is kept, so an overlay root still appears.
        if (pseudo.contains(fs) && volume.rootPath() != QLatin1String("/"))
            continue;
        // Both the text and the item data are the volume's root path.
        DriveComboBox1->addItem(volume.rootPath(), volume.rootPath());
    }
    // Puts "/" first when no listed item has it as data, so the root is always there to pick.
    if (DriveComboBox1->findData(QStringLiteral("/")) < 0)
        DriveComboBox1->insertItem(0, QStringLiteral("/"), QStringLiteral("/"));

    m_folders = new QFileSystemModel(this);
    // Directories only, without . and ..; the model watches from /, so any folder on the system
    // can be reached.
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_folders->setRootPath(QStringLiteral("/"));
    DirectoryListBox1 = named(new QTreeView(page), "DirectoryListBox1", QStringLiteral("Hakemistot"));
    DirectoryListBox1->setGeometry(8, 36, 200, 170);
    DirectoryListBox1->setModel(m_folders);
    // Column 0 holds the name; the other columns and the header are hidden, so the tree shows bare
    // folder names.
    for (int column = 1; column < m_folders->columnCount(); ++column)
        DirectoryListBox1->hideColumn(column);
    DirectoryListBox1->header()->hide();

    FileListBox1 = named(new QListWidget(page), "FileListBox1", QStringLiteral("Varmuuskopioidut tiedostot"));
    FileListBox1->setGeometry(8, 212, 200, 181);

    Label3 = named(new QLabel(QStringLiteral("Paketin otsikko:"), page), "Label3");
    Label3->setGeometry(216, 8, 309, 16);
    Edit2 = named(new QLineEdit(page), "Edit2", QStringLiteral("Paketin otsikko"));
    Edit2->setGeometry(216, 24, 309, 23);
    // Title and contents are read-only: they show what is read from an archive and take no input.
    Edit2->setReadOnly(true);
    Label4 = named(new QLabel(QStringLiteral("Sisällys:"), page), "Label4");
    Label4->setGeometry(216, 50, 309, 16);
    Edit1 = named(new QLineEdit(page), "Edit1", QStringLiteral("Paketin sisältö"));
    Edit1->setGeometry(216, 66, 309, 23);
    Edit1->setReadOnly(true);
    MeFiles = named(new QPlainTextEdit(page), "MeFiles", QStringLiteral("Paketin sisältö"));
    MeFiles->setGeometry(216, 94, 309, 122);
    MeFiles->setReadOnly(true);
    // No line wrap, with both scrollbars always shown, so long lines scroll sideways instead of
    // breaking.
    MeFiles->setLineWrapMode(QPlainTextEdit::NoWrap);
    MeFiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MeFiles->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    gbRestorepath = named(new QGroupBox(QStringLiteral("Palautushakemisto"), page), "gbRestorepath",
                          QStringLiteral("Palautushakemisto"));
    gbRestorepath->setGeometry(216, 222, 309, 130);
    rbOrigpath = named(new QRadioButton(QStringLiteral("&Alkuperäinen (ylikirjoitetaan samannimiset)"), gbRestorepath),
                       "rbOrigpath", QStringLiteral("Tiedosto(t) palautetaan alkuperäiseen hakemistoon"));
    rbOrigpath->setGeometry(8, 20, 295, 20);
    // The original folder is chosen at the start, so EdPath and CbFullPath begin disabled; both
    // radio buttons go to rbOrigpathClick.
    rbOrigpath->setChecked(true);
    rbOtherPath = named(new QRadioButton(QStringLiteral("Vaihdetaan &hakemistoa:"), gbRestorepath), "rbOtherPath",
                        QStringLiteral("Tiedosto(t) palautetaan uuteen hakemistoon"));
    rbOtherPath->setGeometry(8, 44, 295, 20);
    EdPath = named(new QLineEdit(gbRestorepath), "EdPath", QStringLiteral("Kirjoita uusi hakemistopolku tähän"));
    EdPath->setGeometry(26, 68, 275, 23);
    EdPath->setEnabled(false);
    CbFullPath = named(new QCheckBox(QStringLiteral("S&äilytetään koko hakemistopolku"), gbRestorepath), "CbFullPath",
                       QStringLiteral("Säilytetään alkuperäiset hakemistokansiot, mutta uuteen asemaan (kirjoita "
                                      "aseman kirjain tekstiruutuun)"));
    CbFullPath->setGeometry(26, 98, 275, 20);
    CbFullPath->setEnabled(false);

    Button3 = arkivo::controls::makeButton(page, QStringLiteral("&Palauta !"),
                                           {.name = QStringLiteral("Button3"),
                                            .hint = QStringLiteral("Palautetaan varmuuskopioidut tiedot"),
                                            .place = QRect(216, 362, 150, 31),
                                            .enterClicks = false});
    Button6 = arkivo::controls::makeButton(page, QStringLiteral("&Sulje"),
                                           {.name = QStringLiteral("Button6"),
                                            .hint = QStringLiteral("Sulje sivu"),
                                            .place = QRect(425, 362, 100, 31),
                                            .enterClicks = false});

    // currentIndexChanged, the tree's currentChanged and currentRowChanged fire on keyboard moves
    // as well as on clicks.
    connect(DriveComboBox1, &QComboBox::currentIndexChanged, this, &TForm2::DriveComboBox1Change);
    // selectionModel() exists only once setModel has run, which is done above.
    connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TForm2::DirectoryListBox1Change);
    connect(FileListBox1, &QListWidget::currentRowChanged, this, &TForm2::FileListBox1Click);
    connect(rbOrigpath, &QRadioButton::clicked, this, &TForm2::rbOrigpathClick);
    connect(rbOtherPath, &QRadioButton::clicked, this, &TForm2::rbOrigpathClick);
    connect(Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
    // Button6 shares BtnCancelClick with the backup page's close button.
    connect(Button6, &QPushButton::clicked, this, &TForm2::BtnCancelClick);

    // Runs last, once the tree, the lists and every connection exist.
    browseTo(QDir::homePath());
}
