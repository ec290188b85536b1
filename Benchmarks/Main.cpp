// Runs the cases and their peers, and holds the results against the limits that the library must keep.

#include "Benchmarks/Workload.h"
#include "Platform/Core/AddInMgr.h"

#include <benchmark/benchmark.h>
#include <boost/format.hpp>

#include <iostream>
#include <limits>
#include <map>

namespace Kv::Benchmarks {
namespace {

/// What a benchmark that did not run has for a figure. It keeps no limit.
constexpr double kNotMeasured = std::numeric_limits<double>::quiet_NaN();

/// Keeps the best figure of each benchmark's repetitions, since whatever else the machine does can only add to a time.
class Figures final : public benchmark::BenchmarkReporter {
public:
    /// Its bytes for a benchmark that counts them, else its CPU time in milliseconds.
    double of(const std::string& name, int size) const
    {
        const auto found = m_best.find({name, std::to_string(size)});
        return found != m_best.end() ? found->second : kNotMeasured;
    }

private:
    bool ReportContext(const Context& /*context*/) override
    {
        GetErrorStream() << "Measuring CPU time on regular polygons, which takes a minute or so.\n";
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const auto bytes = run.counters.find("bytes");
            const double figure = bytes != run.counters.end() ? bytes->second.value : run.GetAdjustedCPUTime();
            double& best = m_best.try_emplace({run.run_name.function_name, run.run_name.args}, figure).first->second;
            best = std::min(best, figure);
        }
    }

    std::map<std::pair<std::string, std::string>, double> m_best;
};

/// Prints one line for each limit.
class Table {
public:
    explicit Table(const Figures& figures) : m_figures(figures) {}

    bool allKept() const { return m_allKept; }

    void heading(const char* title, const char* first, const char* second, const char* result) const
    {
        std::cout << boost::format("\n%-44s %10s %10s %8s %7s\n") % title % first % second % result % "limit";
    }

    void againstPeer(const char* title, const char* name, const char* peer, int size, double limit)
    {
        ratio(title, m_figures.of(name, size), m_figures.of(peer, size), limit);
    }

    void scaling(const char* title, const char* name, double limit = 20.0)
    {
        ratio(title, m_figures.of(name, kLarge), m_figures.of(name, kSmall), limit);
    }

    void heap(const char* title, const char* name, double limitInKilobytes)
    {
        std::cout << boost::format("  %-64s") % title;
        verdict("%8.1f", m_figures.of(name, kLarge) / 1000.0, limitInKilobytes);
    }

private:
    void ratio(const char* title, double time, double yardstick, double limit)
    {
        std::cout << boost::format("  %-42s %7.2f ms %7.2f ms") % title % time % yardstick;
        verdict("%8.3g", time / yardstick, limit);
    }

    void verdict(const char* format, double result, double limit)
    {
        const bool kept = result <= limit;
        const char* word = kept ? "ok" : std::isnan(result) ? "NOT MEASURED" : "MISSED";
        std::cout << ' ' << boost::format(format) % result << boost::format(" %7g  %s\n") % limit % word;
        m_allKept &= kept;
    }

    const Figures& m_figures;
    bool m_allKept = true;
};

bool keepsLimits(const Figures& figures)
{
    Table table(figures);
    table.heading("Against Open CASCADE", "library", "peer", "ratio");
    table.againstPeer("hover that grows 10,000 edges", "growEdgeChain", "occtConnectEdges", kLarge, /*limit=*/1.0);
    table.againstPeer("the same, over walking the finished wire", "growEdgeChain", "occtExploreWire", kLarge,
                      /*limit=*/4.0);
    table.againstPeer("ordering 1,000 shuffled curves", "orderShuffledCurves", "occtConnectShuffledCurves", kSmall,
                      /*limit=*/5.0);
    table.againstPeer("moving a handle on 10,000 segments", "moveHandle", "occtFindPoint", kLarge, /*limit=*/0.1);

    table.heading("Ten times the size", "10,000", "1,000", "ratio");
    table.scaling("hover that grows an edge chain", "growEdgeChain");
    table.scaling("hover that grows a sketch chain", "growSketchChain");
    table.scaling("hover that grows a face chain", "growFaceChain");
    table.scaling("hover over a held chain", "hoverOverHeldChain");
    table.scaling("hover over half of a held chain", "hoverOverHalfOfHeldChain");
    table.scaling("removing half of a chain", "removeHalfOfChain");
    table.scaling("removing half of a face chain", "removeHalfOfFaceChain");

    // A shuffled walk outgrows the processor's cache. Work that grew faster than n log n would show.
    table.scaling("ordering shuffled curves", "orderShuffledCurves", /*limit=*/15.0);

    table.heading("Heap", "", "", "kB");
    table.heap("held chain of 10,000 edges, with its overlays", "heapOfHeldChain", /*limitInKilobytes=*/10'000.0);

    // The allocator counts the few freed blocks that it keeps at hand as in use.
    table.heap("left behind by 100 hovers", "heapAfterHovers", /*limitInKilobytes=*/1.0);
    return table.allKept();
}

} // namespace
} // namespace Kv::Benchmarks

int main(int argc, char** argv)
{
    constexpr int kLimitMissed = 1;
    constexpr int kRunFailed = 2;

    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return kRunFailed;

    try {
        Ks::AddInMgr addIns;
        addIns.load(KV_ADD_IN);
        addIns.load(KV_SAMPLE_ADD_IN);

        Kv::Benchmarks::Figures figures;
        benchmark::RunSpecifiedBenchmarks(&figures);
        return Kv::Benchmarks::keepsLimits(figures) ? EXIT_SUCCESS : kLimitMissed;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return kRunFailed;
    }
}
