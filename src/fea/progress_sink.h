#pragma once
// Where the engine reports its progress: the banner, the macro INSTRUCTION lines, the element
// and equation counters and the solver warnings. None of these lines go into the listing.

#include <string>
#include <vector>

namespace kav::fea {

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    /// Appends one line to the progress display.
    virtual void addLine(const std::string& line) = 0;
};

/// Keeps every line it is given, in order (for a list box that is filled after the run).
class ProgressLog : public ProgressSink {
public:
    void addLine(const std::string& line) override { m_lines.push_back(line); }
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

/// Forgets every line (for runs whose progress nobody watches).
class SilentProgress : public ProgressSink {
public:
    void addLine(const std::string&) override {}
};

} // namespace kav::fea
