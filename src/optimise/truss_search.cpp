/*
 * Runs designVariant on every variant across a pool of threads and ranks the passing results by
 * total weight. Each thread, the calling one included, loops in SearchWork::work and takes the
 * next index from an atomic counter. Each variant is therefore designed once, and each design slot
 * is written by one thread. The progress count and the best weight are updated under a mutex.
 * outcome is read only after every helper has joined.
 */
#include "optimise/truss_search.h"

#include <algorithm>
#include <mutex>
#include <thread>

namespace kav {

namespace {

/// What the threads share: the next variant to take, the designs and the progress.
class SearchWork {
public:
    SearchWork(const Document& project, std::span<const TrussVariant> variants, float bay,
               const SearchRun& run)
        : m_project(project), m_variants(variants), m_bay(bay), m_run(run),
          m_designs(variants.size()) {}

    void work() {
        for (;;) {
            // Cancelling stops new variants only; a variant already being designed finishes and is
            // counted.
            if (m_run.cancel != nullptr && m_run.cancel->load()) {
                return;
            }
            const std::size_t index = m_next.fetch_add(1);
            if (index >= m_variants.size()) {
                return;
            }
            m_designs[index] = designVariant(m_project, m_variants[index], m_bay);
            finished(m_designs[index]);
        }
    }

    // Moves the designs out, so it is called once, after every thread has returned.
    SearchOutcome outcome() {
        SearchOutcome outcome;
        outcome.designed = m_done;
        // A done count short of the variant count means the cancel flag ended the loops.
        outcome.cancelled = m_done < static_cast<int>(m_variants.size());
        for (std::size_t index = 0; index < m_designs.size(); ++index) {
            std::optional<VariantDesign>& design = m_designs[index];
            outcome.refused += design && design->status == VariantDesign::Status::Refused;
            if (design && design->passed()) {
                outcome.ranking.push_back(
                    {static_cast<int>(index), m_variants[index], std::move(*design)});
            }
        }
        // The ranking is filled in index order and sorted stably, so equal totals keep their
        // listed order whichever thread designed them.
        std::stable_sort(outcome.ranking.begin(), outcome.ranking.end(),
                         [](const RankedVariant& a, const RankedVariant& b) {
                             return a.design.totalKg < b.design.totalKg;
                         });
        return outcome;
    }

private:
    void finished(const std::optional<VariantDesign>& design) {
        std::lock_guard lock(m_mutex);
        ++m_done;
        if (design->passed() && (!m_best || design->totalKg < *m_best)) {
            m_best = design->totalKg;
        }
        if (m_run.progress) {
            m_run.progress({m_done, static_cast<int>(m_variants.size()), m_best});
        }
    }

    const Document& m_project;
    std::span<const TrussVariant> m_variants;
    float m_bay;
    const SearchRun& m_run;
    std::vector<std::optional<VariantDesign>> m_designs; ///< each written by one thread only
    std::atomic<std::size_t> m_next{0};
    std::mutex m_mutex;
    int m_done = 0;
    std::optional<double> m_best;
};

} // namespace

SearchOutcome searchTrusses(const Document& project, std::span<const TrussVariant> variants,
                            float baySpacing, const SearchRun& run) {
    SearchWork work(project, variants, baySpacing, run);
    // E.g. jobs 8 over 3 variants runs 3 threads, jobs 0 runs 1, and an empty list still runs 1.
    const int jobs = std::clamp(run.jobs, 1, std::max(1, static_cast<int>(variants.size())));
    std::vector<std::jthread> helpers;
    for (int job = 1; job < jobs; ++job) {
        helpers.emplace_back([&work] { work.work(); });
    }
    work.work();
    // Destroying the jthreads joins them, so every design is written before outcome reads it.
    helpers.clear(); // joins
    return work.outcome();
}

} // namespace kav
