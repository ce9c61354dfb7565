// The data store's construction, main ring and the reset request/perform pair.

#include "store_test_support.h"

#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Compares every byte of the object, padding included; any non-zero byte makes the result false.
template <typename Record>
bool all_zero(const Record &record)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(&record);
    return std::all_of(bytes, bytes + sizeof record, [](unsigned char b) { return b == 0; });
}

} // namespace

class tst_data_store_ring : public QObject
{
    Q_OBJECT

private slots:
    void construction_is_zero_filled();
    void ring_wraps_after_999();
    void reset_hands_out_nothing_until_the_next_record();
    void reset_moves_function_buffer_read_indices();
    void reset_generation_counts_requests();
    void reset_keeps_last_sequence_byte();
    void read_index_out_of_range_ignored();
};

void tst_data_store_ring::construction_is_zero_filled()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    QCOMPARE(store->ring_write_index(), 0);
    QCOMPARE(store->ring_read_index(), 0);
    QVERIFY(!store->is_ring_reset_requested());
    const double *values = store->value_blocks();
    // Every one of the value_block_count blocks of ring_slots doubles must read zero, not only the
    // first block.
    QVERIFY(std::all_of(values, values + store_layout::value_block_count * store_layout::ring_slots,
                        [](double v) { return v == 0; }));
    const quint8 *status = store->slot_status();
    QVERIFY(std::all_of(status, status + store_layout::ring_slots, [](quint8 b) { return b == 0; }));
    const quint8 *bias = store->bias_calibration_table();
    QVERIFY(std::all_of(bias, bias + store_layout::bias_table_entries, [](quint8 b) { return b == 0; }));
    QVERIFY(all_zero(store->lockin_60m_status_snapshot()));
    QVERIFY(all_zero(store->pxie_status_snapshot()));
    QVERIFY(all_zero(store->qk5140d_status_snapshot()));
    QVERIFY(all_zero(store->qk6160_status_snapshot()));
    QVERIFY(all_zero(store->qk6120_status_snapshot()));
    // Both function buffers are checked, including their last sample at function_buffer_samples -
    // 1, so the whole sample array must start zeroed.
    for (function_buffer *buffer : {&store->scope_buffer(), &store->spectrum_buffer()}) {
        QCOMPARE(buffer->write_index.load(), 0);
        QCOMPARE(buffer->read_index.load(), 0);
        QCOMPARE(buffer->samples[store_layout::function_buffer_samples - 1], 0.0);
    }
    QCOMPARE(store->adc_blocks().adc_block_index.load(), 0);
    QCOMPARE(store->adc_blocks().adc_read_block_index.load(), 0);
}

void tst_data_store_ring::ring_wraps_after_999()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    // Each of the 999 one-character replies advances the write index by one slot, filling slots 0
    // to 998.
    for (int i = 0; i < 999; ++i)
        store->usart_buffer_analysis_qk7210("1");
    QCOMPARE(store->ring_write_index(), 999);
    // The 1000th record lands in slot 999 and wraps the write index to 0, so the ring holds 1000
    // slots; values from this decoder go to block 320.
    store->usart_buffer_analysis_qk7210("999.5");
    QCOMPARE(store->ring_write_index(), 0);
    QCOMPARE(stored(*store, 320, 999), 999.5);
    // After the wrap, the next record overwrites slot 0.
    store->usart_buffer_analysis_qk7210("1000.5");
    QCOMPARE(store->ring_write_index(), 1);
    QCOMPARE(stored(*store, 320, 0), 1000.5);
}

void tst_data_store_ring::reset_hands_out_nothing_until_the_next_record()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    // One default qk6151 serial frame advances the write index by 50 slots, as the check after the
    // reset request shows.
    decode(*store, frame_kind::qk6151_serial, frame_builder(frame_kind::qk6151_serial).frame());
    store->set_ring_read_index(10);

    // The request only raises a flag; neither index moves until perform_requested_ring_reset runs.
    store->reset_ring_buffers();
    QVERIFY(store->is_ring_reset_requested());
    // Write indices belong to the decoders; the reading side moves only on its next pass.
    QCOMPARE(store->ring_write_index(), 50);
    QCOMPARE(store->ring_read_index(), 10);

    // Performing the reset clears the flag and sets the read index to the current write index, 50,
    // so slots 10 to 49 are never handed out.
    store->perform_requested_ring_reset();
    QVERIFY(!store->is_ring_reset_requested());
    QCOMPARE(store->ring_read_index(), 50);
    QCOMPARE(store->ring_write_index(), 50);

    // Without a new request the pass leaves the read index alone.
    store->set_ring_read_index(49);
    // A perform call with no pending request does nothing: the read index stays at 49.
    store->perform_requested_ring_reset();
    QCOMPARE(store->ring_read_index(), 49);
    store->set_ring_read_index(50);

    // The first record after the reset goes into slot 50, where the read index points, so it is
    // the next one a reader sees.
    store->usart_buffer_analysis_qk7210("42");
    QCOMPARE(store->ring_write_index(), 51);
    QCOMPARE(stored(*store, 320, store->ring_read_index()), 42.0);
}

void tst_data_store_ring::reset_moves_function_buffer_read_indices()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    // The write positions are set directly to stand for filled scope, spectrum and converter
    // buffers.
    store->scope_buffer().write_index = 131072;
    store->spectrum_buffer().write_index = 262144;
    store->adc_blocks().adc_block_index = 3;

    store->reset_ring_buffers();
    // The request alone leaves the scope read index at 0.
    QCOMPARE(store->scope_buffer().read_index.load(), 0);
    store->perform_requested_ring_reset();
    // Performing the reset moves each read index up to its write position (131072, 262144 and
    // converter block 3) and leaves the write positions as they were.
    QCOMPARE(store->scope_buffer().read_index.load(), 131072);
    QCOMPARE(store->spectrum_buffer().read_index.load(), 262144);
    QCOMPARE(store->scope_buffer().write_index.load(), 131072);
    QCOMPARE(store->adc_blocks().adc_read_block_index.load(), 3);
    QCOMPARE(store->adc_blocks().adc_block_index.load(), 3);
}

void tst_data_store_ring::reset_generation_counts_requests()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    // Only the difference from the starting value is checked: each request adds one, so two
    // requests before one perform add two, and performing adds nothing.
    const quint64 first = store->ring_reset_generation();
    store->reset_ring_buffers();
    store->reset_ring_buffers();
    QCOMPARE(store->ring_reset_generation(), first + 2);
    store->perform_requested_ring_reset();
    QCOMPARE(store->ring_reset_generation(), first + 2);
}

void tst_data_store_ring::reset_keeps_last_sequence_byte()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    const QByteArray frame = frame_builder(frame_kind::qk6120).frame();
    decode(*store, frame_kind::qk6120, frame);
    store->reset_ring_buffers();
    store->perform_requested_ring_reset();
    // Decoding the identical frame a second time adds nothing. Both indices stay at the 100
    // reached by the first decode, so the reset kept whatever the decoder uses to recognise the
    // repeated frame.
    decode(*store, frame_kind::qk6120, frame);
    QCOMPARE(store->ring_write_index(), 100);
    QCOMPARE(store->ring_read_index(), 100);
}

void tst_data_store_ring::read_index_out_of_range_ignored()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    // Only 0 to 999 are accepted; 1000 and -1 are ignored and leave the 999 that was set first.
    store->set_ring_read_index(999);
    store->set_ring_read_index(1000);
    store->set_ring_read_index(-1);
    QCOMPARE(store->ring_read_index(), 999);
}

QTEST_GUILESS_MAIN(tst_data_store_ring)
#include "tst_data_store_ring.moc"
