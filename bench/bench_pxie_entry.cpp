// One batch-entry pass of the PXIe window on the GUI thread: 100 records of a decoded TCP frame
// with the chart running, the two default monitors open and automatic range on. Over TCP the
// display thread hands over one such pass every 50 ms (20 a second) at the full record rate.

#include "bench_support.h"

#include "foundation_resources.h"
#include "frame_builder.h"
#include "lock_in_data_packet_manager.h"
#include "lockin_amplifier_pxie.h"
#include "windows_resources.h"

#include <QApplication>
#include <QMetaObject>

#include <memory>

namespace {

struct pxie_fixture
{
    std::unique_ptr<lock_in_data_packet_manager> store = std::make_unique<lock_in_data_packet_manager>();
    std::unique_ptr<Lockin_Amplifier_PXIE> window;
    QVector<int> slots_of_frame;

    pxie_fixture()
    {
        lock_in_data_packet_manager_instance = store.get();
        window = std::make_unique<Lockin_Amplifier_PXIE>(nullptr, 1, 1e-6, 1e6, true);
        window->resize(1350, 730);
        QMetaObject::invokeMethod(window.get(), "on_Auto_Button_clicked");
        frame_builder frame(frame_kind::pxie_tcp);
        const int first = store->ring_write_index();
        store->ethernet_packet_analysis_pxie(frame.frame());
        for (int slot = first; slot != store->ring_write_index(); slot = (slot + 1) % 1000)
            slots_of_frame << slot;
    }
    ~pxie_fixture() { lock_in_data_packet_manager_instance = nullptr; }
};

// The default interval keeps one record in 100 (one chart point a pass).
void batch_pass(benchmark::State &state)
{
    pxie_fixture fixture;
    for (auto _ : state) {
        fixture.window->update_display_from_packet_batch(fixture.slots_of_frame);
        QCoreApplication::processEvents();
    }
    state.counters["records"] = benchmark::Counter(double(state.iterations()) * fixture.slots_of_frame.size(),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(batch_pass)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    use_offscreen_platform_by_default();
    QApplication app(argc, argv);
    init_foundation_resources();
    init_windows_resources();
    return run_benchmarks(argc, argv);
}
