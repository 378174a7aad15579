// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives the program through the accessibility bus, where no keyboard or pointer can be
// faked (a headless Wayland compositor has neither): tells the name of the introduction's
// button and on which side of its window it lies, presses it, waits for the main window's exit
// button, and presses it.
//   atspi_driver APPLICATION-NAME EXIT-BUTTON-NAME
// Uses the session bus of DBUS_SESSION_BUS_ADDRESS. Exits with 0 when both presses were made.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QList>
#include <QRect>
#include <QThread>
#include <cstdio>
#include <functional>
#include <optional>
#include <utility>

namespace {

// An object on the accessibility bus: the bus name of its application and its path.
struct Reference {
    QString service;
    QDBusObjectPath path;
};

// Writes the reference as one D-Bus structure. Qt needs both this operator and the reading one
// below to register the type for use in calls and replies.
QDBusArgument& operator<<(QDBusArgument& argument, const Reference& reference) {
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

// Must read the fields in the order in which they are written above.
const QDBusArgument& operator>>(const QDBusArgument& argument, Reference& reference) {
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

constexpr unsigned kPushButtonRole = 43;  // ATSPI_ROLE_PUSH_BUTTON
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

}  // namespace

// The macro has to stand at global scope, which is why the unnamed namespace is closed before it
// and opened again after it.
Q_DECLARE_METATYPE(Reference)

namespace {

// Blocking calls to objects on the accessibility bus. A failed call comes back as an empty value:
// no children, an empty name, role 0, an empty rectangle or false. An object that vanishes during
// a search therefore counts as no match, and the caller can simply ask again.
class Bus {
  public:
    // The second argument is the name under which Qt keeps this connection, apart from the session
    // bus.
    explicit Bus(const QString& address)
        : m_connection(QDBusConnection::connectToBus(address, QStringLiteral("a11y"))) {}

    bool isConnected() const { return m_connection.isConnected(); }

    QList<Reference> children(const Reference& object) const {
        QDBusInterface accessible(object.service, object.path.path(), kAccessible, m_connection);
        const QDBusReply<QList<Reference>> reply = accessible.call(QStringLiteral("GetChildren"));
        return reply.isValid() ? reply.value() : QList<Reference>();
    }

    QString name(const Reference& object) const {
        QDBusInterface properties(object.service, object.path.path(),
                                  QStringLiteral("org.freedesktop.DBus.Properties"), m_connection);
        // The name is a property rather than a method, so it is fetched through the standard
        // Properties interface and arrives wrapped in a variant.
        const QDBusReply<QDBusVariant> reply =
            properties.call(QStringLiteral("Get"), kAccessible, QStringLiteral("Name"));
        return reply.isValid() ? reply.value().variant().toString() : QString();
    }

    unsigned role(const Reference& object) const {
        QDBusInterface accessible(object.service, object.path.path(), kAccessible, m_connection);
        const QDBusReply<unsigned> reply = accessible.call(QStringLiteral("GetRole"));
        // 0 differs from kPushButtonRole, so an object that does not answer is never taken for a
        // button.
        return reply.isValid() ? reply.value() : 0;
    }

    // Where the object is on the screen.
    QRect extents(const Reference& object) const {
        QDBusInterface component(object.service, object.path.path(),
                                 QStringLiteral("org.a11y.atspi.Component"), m_connection);
        // Kept as a raw message because the answer is a structure of four integers for which no
        // type is registered. The argument 0 asks for screen coordinates, which lets a button be
        // compared with its window.
        const QDBusMessage reply =
            component.call(QStringLiteral("GetExtents"), static_cast<unsigned>(0));
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            return {};
        }
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        // The const matters: QDBusArgument chooses its reading overloads for a const object and
        // its writing ones otherwise.
        const auto box = reply.arguments().first().value<QDBusArgument>();
        box.beginStructure();
        box >> x >> y >> width >> height;
        box.endStructure();
        return {x, y, width, height};
    }

    bool press(const Reference& object) const {
        QDBusInterface action(object.service, object.path.path(),
                              QStringLiteral("org.a11y.atspi.Action"), m_connection);
        // Action 0 is the object's first action. A failed call and a refused action both give
        // false.
        const QDBusReply<bool> reply = action.call(QStringLiteral("DoAction"), 0);
        return reply.isValid() && reply.value();
    }

    // The first push button below `root` for which `wanted` holds, depth first.
    std::optional<Reference> findButton(const Reference& root,
                                        const std::function<bool(const QString&)>& wanted,
                                        int depth = 0) const {
        // Bounds the recursion, since each object visited costs at least one round trip to the
        // program and a malformed tree might loop. The root has depth 0, so buttons are found down
        // to thirteen levels below it.
        if (depth > 12) {
            return std::nullopt;
        }
        for (const Reference& child : children(root)) {
            // The role is asked first, so that the name is fetched for push buttons alone.
            if (role(child) == kPushButtonRole && wanted(name(child))) {
                return child;
            }
            if (auto found = findButton(child, wanted, depth + 1)) {
                return found;
            }
        }
        return std::nullopt;
    }

    std::optional<Reference> application(const QString& wantedName) const {
        // Running applications appear as the children of the registry's root object.
        const Reference registry{
            QStringLiteral("org.a11y.atspi.Registry"),
            QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
        for (const Reference& application : children(registry)) {
            if (name(application).compare(wantedName, Qt::CaseInsensitive) == 0) {
                return application;
            }
        }
        return std::nullopt;
    }

  private:
    QDBusConnection m_connection;
};

// Asks again until the answer comes, for at most 60 seconds: generous, for a busy machine, and
// the answer ends the wait as soon as it comes.
template <typename Find>
auto waitFor(Find find) -> decltype(find()) {
    QElapsedTimer timer;
    timer.start();
    // The time is checked between attempts only, so a slow search can run past the limit. `find`
    // must return an optional; an empty one means to try again.
    while (timer.elapsed() < 60000) {
        if (auto found = find()) {
            return found;
        }
        QThread::msleep(100);
    }
    return std::nullopt;
}

int fail(const char* what) {
    std::fprintf(stderr, "atspi_driver: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        return fail("usage: atspi_driver APPLICATION-NAME EXIT-BUTTON-NAME");
    }
    const QString applicationName = QString::fromLocal8Bit(argv[1]);
    const QString exitName = QString::fromLocal8Bit(argv[2]);
    // Both types must be registered before the first call that uses them: the list is what
    // GetChildren returns, and its elements need their own operators.
    qDBusRegisterMetaType<Reference>();
    qDBusRegisterMetaType<QList<Reference>>();

    // The session bus only hands out the address; the accessible objects live on a separate bus,
    // which is joined below.
    QDBusInterface launcher(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                            QStringLiteral("org.a11y.Bus"), QDBusConnection::sessionBus());
    const QDBusReply<QString> address = launcher.call(QStringLiteral("GetAddress"));
    if (!address.isValid()) {
        return fail("no accessibility bus on the session bus");
    }
    const Bus bus(address.value());
    if (!bus.isConnected()) {
        return fail("cannot connect to the accessibility bus");
    }

    const auto program = waitFor([&] { return bus.application(applicationName); });
    if (!program) {
        return fail("the program did not appear on the accessibility bus");
    }
    // The introduction: a message box with one button, and nothing else to press yet.
    const auto anyName = [](const QString&) { return true; };
    // Looks at each window in turn to keep the window together with its button, as the side is
    // worked out from both.
    const auto introduction = waitFor([&]() -> std::optional<std::pair<Reference, Reference>> {
        for (const Reference& window : bus.children(*program)) {
            if (auto button = bus.findButton(window, anyName)) {
                return std::pair{window, *button};
            }
        }
        return std::nullopt;
    });
    if (!introduction) {
        return fail("the introduction's button did not appear");
    }
    const auto& [window, ok] = *introduction;
    // Measured before the press, because the box and its button may be gone afterwards. Comparing
    // centres gives a side whatever the widths are.
    const bool onTheLeft = bus.extents(ok).center().x() < bus.extents(window).center().x();
    std::printf("introduction button: %s, on the %s of its window\n", qUtf8Printable(bus.name(ok)),
                onTheLeft ? "left" : "right");
    if (!bus.press(ok)) {
        return fail("could not press the introduction's button");
    }
    std::printf("introduction dismissed\n");
    // Searches the whole program anew on each attempt, since the main window appears only after
    // the introduction is dismissed. The name must match exactly, so another button found on the
    // way is passed over.
    const auto exit = waitFor([&] {
        return bus.findButton(*program, [&](const QString& name) { return name == exitName; });
    });
    if (!exit) {
        return fail("the main window's exit button did not appear");
    }
    std::printf("main window shown\n");
    if (!bus.press(*exit)) {
        return fail("could not press the exit button");
    }
    std::printf("exit pressed\n");
    return 0;
}
