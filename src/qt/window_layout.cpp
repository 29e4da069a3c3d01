#include "qt/window_layout.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <vector>

#include "commands/command_texts.h"
#include "qt/button_style.h"
#include "qt/scope_bars.h"
#include "window/control_ids.h"
#include "window/window_behaviour.h"

namespace tessaro {
namespace {

constexpr int CollectButtonWidth = 84;
constexpr int OptionButtonWidth = 160;
// Below this width the side panel takes one column of option buttons and the entry buttons
// stand one above the other, so that the proof columns keep their room.
constexpr int NarrowBelow = 1000;
// The size the window asks for where the screen has room; a smaller screen gets what it has.
constexpr QSize PreferredSize(1100, 800);

// The file and export buttons, in reading order: two to a row, or one where the panel is narrow.
// "Übungsblatt öffnen" is one of them: a frame of its own would push the settings below the
// panel's fold on a laptop.
constexpr int OptionButtons[] = {
    ids::SaveDerivationButton, ids::LoadDerivationButton, ids::SaveListButton,
    ids::LoadListButton,       ids::CopyProofButton,      ids::LatexExportButton,
    ids::PrintButton,          ids::PdfExportButton,      ids::OpenSheetButton};

// The side panel's height does not follow its width, though its wrapping captions would have
// it so: asked that way, its grid leaves the spanning collect buttons, the options and the
// level list less than they need. It takes at least its minimum instead.
// In its scrolling frame the panel asks for no more than its least height, so that where the
// window is low the lists keep three rows and the options come soon after them; where there is
// more room the frame stretches it, and the lists take it.
class SidePanel : public QWidget {
  public:
    bool hasHeightForWidth() const override { return false; }
    QSize sizeHint() const override { return minimumSizeHint(); }
    int heightForWidth(int) const override { return minimumSizeHint().height(); }
};

// A frame shows while one of its controls shows: with no sheet open, the sheet's frame has
// nothing to show.
class FrameFollowsControls : public QObject {
  public:
    FrameFollowsControls(QWidget* frame, std::vector<QWidget*> controls)
        : QObject(frame), frame_(frame), controls_(std::move(controls)) {
        for (QWidget* control : controls_) control->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            frame_->setVisible(std::any_of(controls_.begin(), controls_.end(),
                                           [this](QWidget* c) { return c->isVisibleTo(frame_); }));
        return false;
    }

  private:
    QWidget* frame_;
    std::vector<QWidget*> controls_;
};

QString caption(std::string_view name) {
    const std::u16string_view text = staticCaption(name);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* captionLabel(std::string_view name) { return new QLabel(caption(name)); }

// The parts of the window that change their arrangement with its width.
struct FlowingParts {
    QGridLayout* optionsGrid = nullptr;  // the file and export buttons
    QBoxLayout* settingsBox = nullptr;   // the check boxes
    QBoxLayout* entryButtons = nullptr;  // "Enter" and "Tipp"
    QWidget* sidePanel = nullptr;        // collections, options, settings, game
    QScrollArea* sideArea = nullptr;     // the side panel's scrolling frame
};

// The window's areas, built from the widgets of the controls.
class Layout {
  public:
    Layout(QDialog* window, const ControlWidgets& widgets, const ControlModel& model)
        : window_(window), widgets_(widgets), model_(model) {}

    void styleControls();
    void createLayout();
    void dressButtons();
    void joinProofColumns();
    ScopeBars* scopeBars = nullptr;
    FlowingParts flowing;

  private:
    QWidget* control(int id) const { return widgets_.at(id); }
    QLayout* createProofArea();    // heading and the three proof columns
    QLayout* createMessageArea();  // preview line, "FEHLER:" and message
    QLayout* createEntryArea();    // the entry frames and their buttons
    QWidget* createSidePanel();    // collections, options, settings, game
    QWidget* createSheetBox();     // the exercise sheet: its tasks, hint, names and hand-in

    QDialog* window_;
    const ControlWidgets& widgets_;
    const ControlModel& model_;
};

void Layout::styleControls() {
    for (int id : model_.ids()) {
        const ControlKind kind = model_.control(id).kind;
        if (kind == ControlKind::ListBox || kind == ControlKind::ComboBox)
            control(id)->setFont(glyphFont(control(id)->font()));
        if (kind == ControlKind::IntegerEdit) control(id)->setFixedWidth(40);
    }

    QFont previewFont = glyphFont(window_->font());
    previewFont.setPixelSize(30);
    auto* preview = static_cast<QLabel*>(control(ids::Preview));
    preview->setFont(previewFont);
    preview->setFixedHeight(QFontMetrics(previewFont).height());
    preview->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);  // as wide as its formula

    for (int id : {ids::Message, ids::Comment, ids::LevelHint, ids::PremiseSectionCaption}) {
        auto* label = static_cast<QLabel*>(control(id));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // The message keeps room for three lines, the comment and the level hint for two: the
    // window does not move when they fill or empty.
    const int line = window_->fontMetrics().lineSpacing();
    for (int id : {ids::Message, ids::Comment})
        control(id)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    control(ids::Message)->setFixedHeight(3 * line + 4);
    control(ids::Comment)->setFixedHeight(2 * line + 4);
    control(ids::LevelHint)->setFixedHeight(2 * line + 4);
    // The premise-section caption wraps onto two lines above the application-line fields. The
    // window's least height counts no wrapping, so the caption asks for both lines itself.
    control(ids::PremiseSectionCaption)->setMinimumHeight(2 * line);
    // The collections show three rows at least, which leaves the window room for the game.
    for (int id : {ids::SchemaList, ids::TheoremList})
        control(id)->setMinimumHeight(3 * QFontMetrics(control(id)->font()).lineSpacing() + 8);
    control(ids::FormulaList)->setMinimumWidth(200);
    control(ids::NumberList)->setFixedWidth(100);
    control(ids::RuleList)->setFixedWidth(110);
    control(ids::CollectSchemaButton)->setFixedWidth(CollectButtonWidth);
    control(ids::CollectTheoremButton)->setFixedWidth(CollectButtonWidth);
    for (int id : OptionButtons) control(id)->setFixedWidth(OptionButtonWidth);
    // Game mode hides "Übungsblatt öffnen"; its room stays, so that nothing moves.
    QSizePolicy keptRoom = control(ids::OpenSheetButton)->sizePolicy();
    keptRoom.setRetainSizeWhenHidden(true);
    control(ids::OpenSheetButton)->setSizePolicy(keptRoom);
    // A button whose caption wraps keeps the height of its design caption, the longest it
    // shows, so that a shorter one (game mode's) moves nothing; the style's own hint leaves no
    // room around a second line.
    for (int id : model_.ids()) {
        if (!wrapsCaption(id)) continue;
        auto* button = static_cast<QPushButton*>(control(id));
        button->ensurePolished();
        showWrappedCaption(button, QString::fromStdU16String(model_.text(id)));
        button->setFixedHeight(button->sizeHint().height() +
                               button->fontMetrics().lineSpacing() / 2);
    }
    control(ids::Performator)->setFixedWidth(80);
    control(ids::Rule)->setFixedWidth(50);
    for (int id : {ids::EnterButton, ids::DeleteLineButton, ids::ResetButton})
        control(id)->setMinimumWidth(110);

    // Controls that appear and disappear keep their place, so nothing else jumps meanwhile.
    for (int id :
         {ids::ErrorLabel, ids::CollectSchemaButton, ids::CollectTheoremButton,
          ids::PremiseSectionCaption, ids::PreviousLevelButton, ids::NextLevelButton,
          ids::LevelLabel, ids::LevelName, ids::LevelPercent, ids::LevelHint, ids::LevelList}) {
        QSizePolicy policy = control(id)->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        control(id)->setSizePolicy(policy);
    }
}

void Layout::createLayout() {
    // The side panel scrolls where the window is too low for it; the proof columns, the
    // message, the entry fields and the comment stay in view at any size the window takes.
    auto* sideArea = new QScrollArea;
    sideArea->setWidget(createSidePanel());
    sideArea->setWidgetResizable(true);
    sideArea->setFrameShape(QFrame::NoFrame);
    sideArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sideArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    sideArea->setFocusPolicy(Qt::NoFocus);
    sideArea->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);

    auto* top = new QHBoxLayout;
    top->addLayout(createProofArea(), 1);
    top->addSpacing(12);
    top->addWidget(sideArea);
    flowing.sideArea = sideArea;

    auto* window = new QVBoxLayout(window_);
    window->addLayout(top, 1);
    window->addLayout(createMessageArea());
    window->addLayout(createEntryArea());
    window->addWidget(control(ids::Comment));

    // Tab and Return follow the model's order of controls, through the controls that take the
    // focus by Tab.
    QWidget* previous = nullptr;
    for (int id : model_.ids()) {
        if (!(control(id)->focusPolicy() & Qt::TabFocus)) continue;
        if (previous) QWidget::setTabOrder(previous, control(id));
        previous = control(id);
    }

    // A twin static shares its place with another and covers it while it is shown: the
    // combined captions before line 0 and the premise-section caption over "Anwzeilen:".
    for (int twin : {ids::CombinedHeading, ids::CombinedLabel, ids::PremiseSectionCaption}) {
        control(twin)->setAutoFillBackground(true);
        control(twin)->raise();
    }
}

// The buttons take the window's look once they stand in it: the heights of the wrapping ones
// are measured before, with the platform's style. One style serves them all; the window owns
// it, made after the widgets it holds, so that it goes after them.
void Layout::dressButtons() {
    auto* buttonStyle = new ButtonStyle;
    buttonStyle->setParent(window_);
    for (int id : model_.ids())
        if (model_.control(id).kind == ControlKind::Button) control(id)->setStyle(buttonStyle);
}

QLayout* Layout::createProofArea() {
    auto* columns = new QHBoxLayout;
    columns->setSpacing(0);
    auto* formulas = static_cast<QListWidget*>(control(ids::FormulaList));
    scopeBars = new ScopeBars(formulas);
    for (int id : ids::ProofColumns) {
        if (id == ids::FormulaList) columns->addWidget(scopeBars);
        columns->addWidget(control(id), id == ids::FormulaList ? 1 : 0);
    }

    auto* area = new QGridLayout;
    area->addWidget(control(ids::Heading), 0, 0);
    area->addWidget(control(ids::CombinedHeading), 0, 0);
    area->addLayout(columns, 1, 0);
    area->setRowStretch(1, 1);
    return area;
}

QLayout* Layout::createMessageArea() {
    auto* message = new QHBoxLayout;
    message->addWidget(control(ids::ErrorLabel), 0, Qt::AlignTop);
    message->addWidget(control(ids::Message), 1);

    // A formula wider than the window scrolls, its newest end in view; the bar's room is kept
    // while the formula is short.
    auto* preview = new QScrollArea;
    preview->setWidget(control(ids::Preview));
    preview->setWidgetResizable(true);
    preview->setFrameShape(QFrame::NoFrame);
    preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    preview->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    preview->setFixedHeight(control(ids::Preview)->minimumHeight() +
                            preview->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    preview->setFocusPolicy(Qt::NoFocus);
    QScrollBar* across = preview->horizontalScrollBar();
    QObject::connect(across, &QScrollBar::rangeChanged, across,
                     [across](int, int maximum) { across->setValue(maximum); });

    auto* area = new QVBoxLayout;
    area->addWidget(preview);
    area->addLayout(message);
    return area;
}

QLayout* Layout::createEntryArea() {
    auto* sentence = new QGroupBox(caption("sentence"));
    auto* sentenceGrid = new QGridLayout(sentence);
    sentenceGrid->addWidget(captionLabel("performator"), 0, 0);
    sentenceGrid->addWidget(control(ids::FormulaLabel), 0, 1);
    sentenceGrid->addWidget(control(ids::CombinedLabel), 0, 1);
    sentenceGrid->addWidget(control(ids::Performator), 1, 0);
    sentenceGrid->addWidget(control(ids::Formula), 1, 1);
    sentenceGrid->setColumnStretch(1, 1);
    sentence->setMinimumWidth(280);

    auto* comment = new QGroupBox(caption("comment"));
    auto* commentGrid = new QGridLayout(comment);
    commentGrid->addWidget(captionLabel("rule"), 0, 0, Qt::AlignBottom);
    commentGrid->addWidget(captionLabel("lines"), 0, 1, 1, 3, Qt::AlignBottom);
    commentGrid->addWidget(control(ids::PremiseSectionCaption), 0, 1, 1, 3);
    commentGrid->addWidget(control(ids::Rule), 1, 0);
    commentGrid->addWidget(control(ids::ApplicationLine1), 1, 1);
    commentGrid->addWidget(control(ids::ApplicationLine2), 1, 2);
    commentGrid->addWidget(control(ids::ApplicationLine3), 1, 3);
    control(ids::PremiseSectionCaption)->setMaximumWidth(150);

    // "Tipp" reads "Suche stoppen" while the assistant searches: wide enough for both from the
    // start, so that nothing beside it moves.
    QWidget* hint = control(ids::HintButton);
    hint->setMinimumWidth(hint->fontMetrics().horizontalAdvance(
                              QString::fromStdU16String(command_texts::HintStopCaption)) +
                          hint->fontMetrics().averageCharWidth() * 4);

    auto* editing = new QVBoxLayout;
    editing->addWidget(control(ids::DeleteLineButton));
    editing->addWidget(control(ids::ResetButton));

    auto* entryButtons = new QBoxLayout(QBoxLayout::LeftToRight);
    entryButtons->addWidget(control(ids::EnterButton), 0, Qt::AlignVCenter);
    entryButtons->addWidget(control(ids::HintButton), 0, Qt::AlignVCenter);
    flowing.entryButtons = entryButtons;

    auto* area = new QHBoxLayout;
    area->addWidget(sentence, 1);
    area->addWidget(comment);
    area->addSpacing(12);
    area->addLayout(entryButtons);
    area->addSpacing(12);
    area->addLayout(editing);
    area->addStretch();
    return area;
}

QWidget* Layout::createSidePanel() {
    auto* instantiation = new QHBoxLayout;
    instantiation->addWidget(control(ids::LetterAsked));
    instantiation->addWidget(control(ids::ConcreteFormula), 1);
    instantiation->addWidget(control(ids::AcceptConcreteButton));
    instantiation->addWidget(control(ids::CancelInstantiationButton));
    // The prompt names the schema on a line of its own; a long schema wraps.
    static_cast<QLabel*>(control(ids::SchemaCaption))->setWordWrap(true);

    auto* options = new QGroupBox(caption("options"));
    flowing.optionsGrid = new QGridLayout(options);  // Arrangement places them anew by width
    for (int i = 0; i < int(std::size(OptionButtons)); ++i)
        flowing.optionsGrid->addWidget(control(OptionButtons[i]), i / 2, i % 2);

    auto* settings = new QGroupBox(caption("settings"));
    auto* settingsBox = new QBoxLayout(QBoxLayout::LeftToRight, settings);
    settingsBox->addWidget(control(ids::GameMode));
    settingsBox->addWidget(control(ids::StrictCheck));
    settingsBox->addWidget(control(ids::TextbookGlyphs));
    flowing.settingsBox = settingsBox;

    auto* level = new QHBoxLayout;
    for (int id : {ids::PreviousLevelButton, ids::NextLevelButton}) {
        control(id)->setFixedWidth(32);
        level->addWidget(control(id));
    }
    level->addWidget(control(ids::LevelLabel));
    level->addWidget(control(ids::LevelName), 1);
    level->addWidget(control(ids::LevelPercent));

    auto* panel = new SidePanel;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    // While a sheet is open its tasks come first: they are what the student works on.
    grid->addWidget(createSheetBox(), 0, 0, 1, 2);
    grid->addWidget(control(ids::CollectSchemaButton), 1, 0, 3, 1);
    grid->addWidget(control(ids::SchemaCaption), 1, 1);
    grid->addLayout(instantiation, 2, 1);
    grid->addWidget(control(ids::SchemaList), 3, 1);
    grid->addWidget(control(ids::CollectTheoremButton), 4, 0, 2, 1);
    grid->addWidget(captionLabel("theorems"), 4, 1);
    grid->addWidget(control(ids::TheoremList), 5, 1);
    grid->addWidget(options, 6, 1);
    grid->addWidget(settings, 7, 0, 1, 2);  // the panel's full width: each caption in full
    grid->addLayout(level, 8, 0, 1, 2);
    grid->addWidget(control(ids::LevelHint), 9, 0, 1, 2);
    grid->addWidget(control(ids::LevelList), 10, 0, 1, 2);
    grid->setRowStretch(3, 1);
    grid->setRowStretch(5, 1);
    flowing.sidePanel = panel;
    return panel;
}

QWidget* Layout::createSheetBox() {
    auto* sheet = new QGroupBox(caption("sheet"));
    auto* grid = new QGridLayout(sheet);
    grid->addWidget(control(ids::SheetTitle), 0, 0, 1, 2);
    grid->addWidget(control(ids::TaskList), 1, 0, 1, 2);
    grid->addWidget(control(ids::TaskHint), 2, 0, 1, 2);
    grid->addWidget(control(ids::StudentNameCaption), 3, 0);
    grid->addWidget(control(ids::StudentName), 3, 1);
    grid->addWidget(control(ids::StudentNumberCaption), 4, 0);
    grid->addWidget(control(ids::StudentNumber), 4, 1);
    grid->addWidget(control(ids::SaveSubmissionButton), 5, 0, 1, 2);
    grid->addWidget(control(ids::CloseSheetButton), 6, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    auto* title = static_cast<QLabel*>(control(ids::SheetTitle));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setWordWrap(true);
    static_cast<QLabel*>(control(ids::TaskHint))->setWordWrap(true);
    new FrameFollowsControls(sheet, {control(ids::TaskList)});
    // Four tasks in view; a longer sheet scrolls inside its list.
    control(ids::TaskList)
        ->setMinimumHeight(4 * QFontMetrics(control(ids::TaskList)->font()).lineSpacing() + 8);
    return sheet;
}

// The number and rule columns follow the formula column's vertical scroll bar, the only one
// shown, and it follows them (the mouse wheel over any column); a horizontal bar under the
// formulas is matched by one under the others, so the rows stay side by side down to the last.
void Layout::joinProofColumns() {
    QScrollBar* formulas =
        static_cast<QListWidget*>(control(ids::FormulaList))->verticalScrollBar();
    QScrollBar* formulasAcross =
        static_cast<QListWidget*>(control(ids::FormulaList))->horizontalScrollBar();
    for (int id : {ids::NumberList, ids::RuleList}) {
        auto* column = static_cast<QListWidget*>(control(id));
        column->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        column->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QObject::connect(column->verticalScrollBar(), &QScrollBar::valueChanged, formulas,
                         &QScrollBar::setValue);
        QObject::connect(formulas, &QScrollBar::valueChanged, column->verticalScrollBar(),
                         &QScrollBar::setValue);
        QObject::connect(
            formulasAcross, &QScrollBar::rangeChanged, column, [column](int, int maximum) {
                column->setHorizontalScrollBarPolicy(maximum > 0 ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAlwaysOff);
            });
    }
}

// Follows the window's width. Wide, the side panel holds two option buttons to a row and the
// check boxes side by side, and "Enter" and "Tipp" stand side by side; narrow, each of them
// stands one above the other, which leaves the proof columns their room. A control inside the
// side panel that takes the focus is scrolled into view.
class Arrangement : public QObject {
  public:
    Arrangement(QDialog* window, const FlowingParts& parts, const ControlWidgets& widgets)
        : QObject(window), parts_(parts), levelHint_(widgets.at(ids::LevelHint)) {
        for (int id : OptionButtons) optionButtons_.push_back(widgets.at(id));
        for (const auto& [id, widget] : widgets)
            if (parts_.sidePanel->isAncestorOf(widget)) widget->installEventFilter(this);
        // The window may become as narrow as the narrow arrangement allows, and as low as the
        // lower of both: the wide one never meets a width below its least.
        arrange(0);
        const QSize narrow = window->layout()->totalMinimumSize();
        arrange(NarrowBelow);
        const QSize wide = window->layout()->totalMinimumSize();
        window->setMinimumSize(narrow.width(), std::max(narrow.height(), wide.height()));
        arrange(window->width());
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched == parent())
            arrange(static_cast<QResizeEvent*>(event)->size().width());
        // Tab and Return bring a control below the panel's fold into view; a click finds it
        // where it is, and nothing moves under the mouse.
        if (event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
            parts_.sideArea->ensureWidgetVisible(static_cast<QWidget*>(watched), 0, 0);
        return QObject::eventFilter(watched, event);
    }

  private:
    void arrange(int width) {
        const int columns = width < NarrowBelow ? 1 : 2;
        if (columns == columns_) return;
        columns_ = columns;
        const bool wide = columns == 2;
        for (QWidget* button : optionButtons_) parts_.optionsGrid->removeWidget(button);
        for (std::size_t i = 0; i < optionButtons_.size(); ++i)
            parts_.optionsGrid->addWidget(optionButtons_[i], int(i) / columns, int(i) % columns);
        parts_.settingsBox->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        // One above the other, each as wide as its caption: a click beside it hits nothing.
        for (int i = 0; i < parts_.settingsBox->count(); ++i)
            parts_.settingsBox->setAlignment(parts_.settingsBox->itemAt(i)->widget(),
                                             wide ? Qt::Alignment() : Qt::AlignLeft);
        parts_.entryButtons->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        // The level hint wraps onto a third line in the narrow panel.
        const int line = levelHint_->fontMetrics().lineSpacing();
        levelHint_->setFixedHeight((wide ? 2 : 3) * line + 4);
        const int panelWidth = CollectButtonWidth + columns * OptionButtonWidth + 40;
        parts_.sidePanel->setFixedWidth(panelWidth);
        parts_.sideArea->setFixedWidth(
            panelWidth + parts_.sideArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    }

    FlowingParts parts_;
    QWidget* levelHint_;
    std::vector<QWidget*> optionButtons_;
    int columns_ = 0;  // of option buttons; 0 before the first arrangement
};

}  // namespace

QFont glyphFont(const QFont& base) {
    QFont font(base);
    font.setFamily(QStringLiteral("DejaVu Sans"));
    return font;
}

bool wrapsCaption(int id) {
    return id == ids::CollectSchemaButton || id == ids::CollectTheoremButton ||
           id == ids::SaveListButton || id == ids::LoadListButton;
}

QString wrapCaption(const QString& caption, const QFontMetrics& metrics, int width) {
    QString wrapped;
    QString line;
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            wrapped += line + QLatin1Char('\n');
            line = word;
        } else {
            line = longer;
        }
    }
    return wrapped + line;
}

void showWrappedCaption(QPushButton* button, const QString& caption) {
    if (QString(button->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')) == caption) return;
    button->setText(wrapCaption(caption, button->fontMetrics(), button->width() - 12));
}

QSize openingSize(const QWidget* window) {
    QSize room = PreferredSize;
    if (const QScreen* screen = window->screen()) room = screen->availableGeometry().size();
    room -= window->frameGeometry().size() - window->size();  // the frame, once it has one
    return PreferredSize.boundedTo(room).expandedTo(window->minimumSizeHint());
}

void fitIntoScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen || window->isMaximized() || window->isFullScreen()) return;
    const QRect available = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize size =
        window->size().boundedTo(available.size() - frame).expandedTo(window->minimumSize());
    if (size != window->size()) window->resize(size);
    const QSize outer = size + frame;
    const QPoint corner = window->frameGeometry().topLeft();
    const QPoint inside(
        std::clamp(corner.x(), available.left(),
                   std::max(available.left(), available.right() + 1 - outer.width())),
        std::clamp(corner.y(), available.top(),
                   std::max(available.top(), available.bottom() + 1 - outer.height())));
    if (inside != corner) window->move(inside);
}

ScopeBars* layOutWindow(QDialog* window, const ControlWidgets& widgets, const ControlModel& model) {
    Layout layout(window, widgets, model);
    layout.styleControls();
    // A control the menu stands for has no place in the window.
    for (int id : model.ids()) {
        if (!isMenuOnly(id)) continue;
        widgets.at(id)->setParent(window);
        widgets.at(id)->setFocusPolicy(Qt::NoFocus);
    }
    layout.createLayout();
    layout.dressButtons();
    layout.joinProofColumns();
    new Arrangement(window, layout.flowing, widgets);
    window->setWindowTitle(caption("window"));
    return layout.scopeBars;
}

}  // namespace tessaro
