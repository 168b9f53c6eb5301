#pragma once
#include "platform/controls/Control.h"
#include "platform/controls/ScreenScale.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class TBorderStyle { bsNone, bsSingle, bsDialog };
enum class TPosition { poDesigned, poScreenCenter };
enum class TCloseAction { caNone, caHide };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

struct FormSpec {
    const char* caption;
    int clientWidth;
    int clientHeight;
    TBorderStyle border;
    TPosition position = TPosition::poScreenCenter;
    TColor color = clBtnFace;
    bool stayOnTop = false;
    bool minimizeBox = false;
    int left = 0, top = 0;  // window position when poDesigned
    const char* hint = nullptr;  // for the window's controls that have none of their own
    // Shown once: hidden, it gives the pixels behind it back (a next show, if any, paints them anew).
    bool releasedWhenHidden = false;
    const char* description = nullptr;  // what a screen reader says the window shows
};

// The window's size on the screen in the program's pixels, frame included, as it opens.
WindowSize windowSize(const FormSpec& design);

// The components a window's layout made; the window owns them. They die newest first, so a control
// always goes before the panel it lies on.
class ComponentSet {
public:
    ComponentSet() = default;
    ~ComponentSet();
    ComponentSet(const ComponentSet&) = delete;
    ComponentSet& operator=(const ComponentSet&) = delete;

    void add(std::unique_ptr<TObject> c);
    // The group of that name, made on first asking.
    TKeyGroup& keyGroup(const std::string& name);

private:
    std::map<std::string, std::unique_ptr<TKeyGroup>> keyGroups_;
    std::vector<std::unique_ptr<TObject>> owned_;
};

// A top-level window. Closed windows are only hidden and keep their state.
class TForm : public TWinControl {
public:
    explicit TForm(const FormSpec& design, std::string name);
    ~TForm() override;

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string caption);

    // Width and Left are those of the whole window, frame included; the client area is what children see.
    int ClientWidth() const override;
    int ClientHeight() const override;
    int frameWidth() const;   // window width less client width
    int frameHeight() const;
    void setBounds(int left, int top, int width, int height) override;
    void setVisible(bool v) override;

    void Close();
    int ShowModal();
    int ModalResult() const { return modalResult_; }
    // While shown modally, a non-zero result ends the modal state.
    void setModalResult(int r);
    bool isModal() const { return modal_; }

    // Runs the create event once the window and its controls exist.
    void created();
    // Runs `step` once from the event loop, after the window has first been painted.
    void afterFirstPaint(std::function<void()> step) { afterFirstPaint_ = std::move(step); }
    void painted();

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TCloseEvent OnClose;

    // The window's position on the screen as the window system has it now (the user may have moved it).
    void syncFromWindow();
    void closeRequested();  // close box, system menu, Alt+F4, and Esc in a dialog
    // The controls that take the keyboard, in tab order.
    void setTabControls(std::vector<TControl*> controls) { tabControls_ = std::move(controls); }
    void focusFirstStop() override;
    bool closesOnEscape() const { return border_ == TBorderStyle::bsDialog; }
    // What the window's layout made (buildLayout); they die with the window.
    ComponentSet& components() { return components_; }

    // Dialogs announce themselves as dialogs, the rest as ordinary windows.
    const char* accessibleRole() const override { return border_ == TBorderStyle::bsDialog ? "dialog" : "window"; }
    // A window's hint only serves its controls that have none; its own background shows no tooltip.
    std::string tooltipText() const override { return {}; }
    // What a screen reader says the window shows (the design's, in the user's language once built).
    const std::string& description() const { return description_; }
    void setDescription(std::string description) { description_ = std::move(description); }

protected:
    // A window is known by its caption, as on every desktop; without one it has no name.
    std::string accessibleName() const override;
    // Its hint is its controls'; the window itself is described by what it shows, when it says.
    std::string accessibleDescription() const override { return description_; }

private:
    void placeOnShow();
    // Where a window of that size goes when asked for (left, top): there, or moved just enough to
    // lie inside the screen's available area; one larger than the area keeps its top-left inside.
    std::pair<int, int> fitOnScreen(int left, int top, int width, int height) const;
    void doClose(TCloseAction& action);
    std::string caption_;
    std::string description_;
    TBorderStyle border_;
    TPosition position_;
    bool releasedWhenHidden_;
    bool modal_ = false;
    int modalResult_ = mrNone;
    bool shownOnce_ = false;
    // The place last asked for, which the window may stand off to fit on the screen.
    int wantedLeft_ = 0, wantedTop_ = 0;
    // Shown before the window manager framed it: fitted with the classic frame, to fit again with its own.
    bool fitWhenFramed_ = false;
    std::vector<TControl*> tabControls_;
    std::function<void()> afterFirstPaint_;
    ComponentSet components_;
};

// Modal windows under test: instead of a nested event loop, the hook runs while the window is shown
// and must close it (or set its ModalResult). Null: the real loop.
void setModalHook(std::function<void(TForm&)> hook);

// Tests see each window once its create event has run. Null: nobody.
void setFormCreatedObserver(std::function<void(TForm&)> observer);

} // namespace platform
