// Throughput of the chunk-stream router on a hub-like mix of MTRL and function streams, fed whole
// and in pieces (as a link hands it on): the cost of pieces stays linear in the input.
#include "lock_in_packet.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray chunk(const QByteArray &payload)
{
    return QByteArray::number(payload.size(), 16).rightJustified(4, '0') + "\r\n" + payload + "\r\n";
}

QByteArray hub_traffic(int streams)
{
    QByteArray bytes;
    for (int i = 0; i < streams; ++i) {
        if (i % 10 == 9) {
            bytes += chunk("HUB1") + chunk("OVLD") + chunk(QByteArray(1, char(1 + i % 10))) + chunk("0") + "0\r\n\r\n";
            continue;
        }
        bytes += chunk("HUB1") + chunk("MTRL");
        for (int ch = 1; ch <= 4; ++ch)
            bytes += chunk(QByteArray(1, char(ch))) + chunk("1.234567e-03,-2.345678e-04,1.2e-03,45.6789");
        bytes += "0\r\n\r\n";
    }
    return bytes;
}

void drain(lock_in_packet &packets)
{
    while (!packets.is_mtrl_queue_empty())
        benchmark::DoNotOptimize(packets.take_mtrl_packet());
    while (!packets.is_pll_queue_empty())
        benchmark::DoNotOptimize(packets.take_pll_packet());
}

void BM_function_packet_stream_analysis(benchmark::State &state)
{
    const QByteArray input = hub_traffic(int(state.range(0)));
    lock_in_packet packets;
    for (auto _ : state) {
        QByteArray buffer = input;
        packets.function_packet_stream_analysis(buffer);
        drain(packets);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * input.size());
}

// About 600 kB of traffic fed through a kept buffer in pieces of range(0) bytes (0: whole).
void BM_stream_analysis_in_pieces(benchmark::State &state)
{
    const QByteArray input = hub_traffic(2200);
    const int piece = state.range(0) > 0 ? int(state.range(0)) : input.size();
    lock_in_packet packets;
    for (auto _ : state) {
        chunk_stream_buffer buffer;
        for (int at = 0; at < input.size(); at += piece) {
            buffer.append(input.mid(at, piece));
            packets.function_packet_stream_analysis(buffer);
            drain(packets);
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * input.size());
}

} // namespace

BENCHMARK(BM_function_packet_stream_analysis)->Arg(10)->Arg(1000);
BENCHMARK(BM_stream_analysis_in_pieces)->Arg(0)->Arg(1)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
