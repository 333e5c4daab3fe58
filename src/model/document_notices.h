#pragma once
// Change notices: how the document tells the views that show it what has changed.
//
// Each window or table view subscribes once and refreshes the part it shows when told; no
// window refreshes another. The listeners belong to the document object, not to the model it
// holds: copying a document copies no listener, and a document assigned a new model keeps
// its own listeners, so opening a project into it reaches every view.

#include <functional>
#include <vector>

namespace kav {

/// What a change touched.
enum class DocumentPart {
    TypedText,   ///< a field or cell the user typed into: its control shows it already
    Description, ///< the six texts of the project description
    Geometry,    ///< the kind, the lock, the counts and tables of nodes, members, supports
    Loads,       ///< point, uniform, floor and wall loads and their counts
    Sections,    ///< the candidate sections and the choices of the section window
    Design,      ///< the member/section table and the member forces
    View,        ///< the view boxes, "Grouping" and the design-load caption
    Picture,     ///< what the drawing area is to show
    Report,      ///< the tables of the design report, kept beside the document
    Whole,       ///< a new or opened project: everything
};

class DocumentNotices {
public:
    using Listener = std::function<void(DocumentPart)>;

    DocumentNotices() = default;
    DocumentNotices(const DocumentNotices&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is copied, so nothing to guard
    DocumentNotices& operator=(const DocumentNotices&) { return *this; }

    /// Adds a listener; the number it returns takes it off again.
    int subscribe(Listener listener);
    void unsubscribe(int subscription);

    /// Tells every listener, in the order they subscribed.
    void notify(DocumentPart part) const;

private:
    struct Subscription {
        int number;
        Listener listener;
    };
    std::vector<Subscription> m_listeners;
    int m_nextNumber = 1;
};

} // namespace kav
