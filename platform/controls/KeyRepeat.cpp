#include "platform/controls/KeyRepeat.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

#include <optional>

namespace platform {

namespace {

struct Release {
    int key;
    quint64 at;
};

// Sees each key event as it reaches its window, before any widget does.
class ReleaseWatch final : public QObject {
public:
    using QObject::QObject;
    std::optional<Release> last;

protected:
    bool eventFilter(QObject* target, QEvent* e) override
    {
        if (e->type() == QEvent::KeyRelease && target->isWindowType()) {
            const auto* k = static_cast<QKeyEvent*>(e);
            last = Release{k->key(), k->timestamp()};
        }
        return false;
    }
};

QPointer<ReleaseWatch> watch;

} // namespace

void watchKeyRepeats()
{
    QCoreApplication* toolkit = QCoreApplication::instance();
    if (watch || !toolkit) return;
    watch = new ReleaseWatch(toolkit);  // the toolkit owns it
    toolkit->installEventFilter(watch);
}

bool isKeyRepeat(const QKeyEvent& press)
{
    if (press.isAutoRepeat()) return true;
    return watch && watch->last && watch->last->key == press.key() && watch->last->at == press.timestamp();
}

} // namespace platform
