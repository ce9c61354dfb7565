// Text reply decoders and the bias table, checked against replies written by the frame builder.

#include "store_test_support.h"

#include <QtTest>

#include <memory>

namespace {

using reply_slot = void (lock_in_data_packet_manager::*)(const QString &);

// Maps each reply kind to the store member function that parses that device's text reply, so
// data-driven rows can pick a decoder from their kind column alone.
reply_slot decoder_of(reply_kind kind)
{
    switch (kind) {
    case reply_kind::qk5140: return &lock_in_data_packet_manager::usart_buffer_analysis_qk5140;
    case reply_kind::qk5230: return &lock_in_data_packet_manager::usart_buffer_analysis_qk5230;
    case reply_kind::qk7210: return &lock_in_data_packet_manager::usart_buffer_analysis_qk7210;
    case reply_kind::pxie_serial: return &lock_in_data_packet_manager::usart_buffer_analysis_pxie;
    }
    return nullptr;
}

// Calls the chosen decoder on the store through the pointer to member, so every test hands text to
// the store the same way.
void decode(lock_in_data_packet_manager &store, reply_kind kind, const QString &text)
{
    (store.*decoder_of(kind))(text);
}

// The status value a non-real reply field lands in.
int status_value(const lock_in_data_packet_manager &store, reply_kind kind, int status_index)
{
    // Each device keeps its non-real fields in its own status container, so the layout's status
    // index is read from the snapshot that matches the kind.
    switch (kind) {
    case reply_kind::qk5140: return store.qk5140_status_snapshot()[status_index];
    case reply_kind::qk5230: return store.qk5230_status_snapshot()[status_index];
    // For PXIe, index 0 reads the first overload element, index 1 the first PLL lock element, and
    // indices from 2 up map onto the harmonic state text from its start, so index 5 reads element
    // 3.
    case reply_kind::pxie_serial: {
        const pxie_status_record r = store.pxie_status_snapshot();
        if (status_index == 0)
            return r.overload[0];
        if (status_index == 1)
            return r.pll_locked[0];
        return r.harmonic_state_text[status_index - 2];
    }
    // QK7210 keeps no status here, so this case falls through to the -1 return.
    case reply_kind::qk7210: break;
    }
    return -1;
}

} // namespace

// QtTest runs each private slot, and a slot ending in _data supplies the rows for the slot of the
// same name without that suffix.
class tst_reply_decoders : public QObject
{
    Q_OBJECT

private slots:
    void reply_round_trip_data();
    void reply_round_trip();
    void qk5230_fields();
    void qk7210_writes_only_its_block();
    void ignored_replies_data();
    void ignored_replies();
    void bias_table_data();
    void bias_table();
};

// One row per reply kind leaves the builder's defaults untouched (field -1), and the extra rows
// each override one non-real field to check how flags and unsigned values land in status.
void tst_reply_decoders::reply_round_trip_data()
{
    QTest::addColumn<reply_kind>("kind");
    QTest::addColumn<int>("field");    // a field set to `value` before decoding, or -1
    QTest::addColumn<double>("value");
    // Row names come from each layout's name, so any kind listed by all_reply_kinds gets a default
    // round-trip row without an edit here.
    for (reply_kind kind : all_reply_kinds())
        QTest::newRow(qPrintable(layout_of(kind).name)) << kind << -1 << 0.0;
    QTest::newRow("QK5140 input overload 0") << reply_kind::qk5140 << 18 << 0.0;
    QTest::newRow("QK5140 PLL lock 1") << reply_kind::qk5140 << 19 << 1.0;
    // Flags are compared as nonzero gives 1, so 5 written into field 20 must read back as 1; the
    // next row does the same for a PXIe overload of 3.
    QTest::newRow("QK5140 flag 5 stored as 1") << reply_kind::qk5140 << 20 << 5.0;
    QTest::newRow("PXIe overload 3 stored as 1") << reply_kind::pxie_serial << 37 << 3.0;
    // This row is not normalised like the flag rows above it; 65535 is the top of the unsigned
    // 16-bit range.
    QTest::newRow("PXIe harmonic state 65535") << reply_kind::pxie_serial << 45 << 65535.0;
}

void tst_reply_decoders::reply_round_trip()
{
    QFETCH(reply_kind, kind);
    QFETCH(int, field);
    QFETCH(double, value);

    // The builder renders a complete reply for the kind, and set_field changes one field before
    // text() produces the string.
    reply_builder builder(kind);
    if (field >= 0)
        builder.set_field(field, value);
    // A fresh store per row, so the write index and every status record start from the same state.
    auto store = std::make_unique<lock_in_data_packet_manager>();
    decode(*store, kind, builder.text());
    // One accepted reply advances the write index by exactly one, and the checks below read slot 0
    // of each block, where this first reply was stored.
    QCOMPARE(store->ring_write_index(), 1);

    const reply_layout &layout = builder.layout();
    // Walks the layout rather than a fixed list, so every field the builder wrote is checked by
    // its declared type: reals unchanged in their block, flags as 0 or 1, unsigned values as the
    // integer itself.
    for (int f = 0; f < layout.fields.size(); ++f) {
        const reply_field_layout &target = layout.fields[f];
        switch (target.type) {
        case reply_field_type::real:
            QCOMPARE(stored(*store, target.block, 0), builder.field(f));
            break;
        case reply_field_type::int_flag:
        case reply_field_type::ushort_flag:
            QCOMPARE(status_value(*store, kind, target.status_index), builder.field(f) != 0 ? 1 : 0);
            break;
        case reply_field_type::ushort_value:
            QCOMPARE(status_value(*store, kind, target.status_index), int(builder.field(f)));
            break;
        }
    }
}

// An eight-field reply written by hand, independent of the builder, pins the mapping: the five
// reals go to blocks 80, 160, 0, 240 and 320 in that order, and the trailing flags 1,0,1 appear in
// the snapshot as {0,1,1}.
void tst_reply_decoders::qk5230_fields()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    store->usart_buffer_analysis_qk5230("1,2,3,4,5,1,0,1");
    QCOMPARE(store->ring_write_index(), 1);
    QCOMPARE(stored(*store, 80, 0), 1.0);
    QCOMPARE(stored(*store, 160, 0), 2.0);
    QCOMPARE(stored(*store, 0, 0), 3.0);
    QCOMPARE(stored(*store, 240, 0), 4.0);
    QCOMPARE(stored(*store, 320, 0), 5.0);
    QCOMPARE(store->qk5230_status_snapshot(), (qk5230_status_bytes{0, 1, 1}));
}

// A QK7210 reply is one number; it still counts as one ring write, but only block 320 receives it
// and every other block's slot 0 stays 0.
void tst_reply_decoders::qk7210_writes_only_its_block()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    store->usart_buffer_analysis_qk7210("1000.5");
    QCOMPARE(store->ring_write_index(), 1);
    for (int block = 0; block < store_layout::value_block_count; ++block)
        QCOMPARE(stored(*store, block, 0), block == 320 ? 1000.5 : 0.0);
}

// Each row is a reply that must be rejected as a whole: too few fields, a field that is not a
// number, an empty field, a non-finite real, or a negative harmonic value.
void tst_reply_decoders::ignored_replies_data()
{
    QTest::addColumn<reply_kind>("kind");
    QTest::addColumn<QString>("text");

    // Builder text is cut or edited with QString::section so every field except the faulty one
    // stays valid.
    const QString qk5140 = reply_builder(reply_kind::qk5140).text();
    const QString pxie = reply_builder(reply_kind::pxie_serial).text();
    QTest::newRow("QK5230 seven fields") << reply_kind::qk5230 << "1,2,3,4,5,1,0";
    QTest::newRow("QK5230 garbage real") << reply_kind::qk5230 << "1,2,x,4,5,1,0,1";
    QTest::newRow("QK5230 empty flag") << reply_kind::qk5230 << "1,2,3,4,5,1,,1";
    QTest::newRow("QK5230 infinite real") << reply_kind::qk5230 << "1,inf,3,4,5,1,0,1";
    // section(',', 0, 19) keeps fields 0 to 19, twenty in all.
    QTest::newRow("QK5140 twenty fields") << reply_kind::qk5140 << qk5140.section(',', 0, 19);
    QTest::newRow("QK5140 garbage flag") << reply_kind::qk5140 << qk5140.section(',', 0, 19) + ",on";
    // Only the first field is replaced by "nan"; section(',', 1) keeps every field from index 1 to
    // the end.
    QTest::newRow("QK5140 NaN real") << reply_kind::qk5140 << "nan," + qk5140.section(',', 1);
    QTest::newRow("PXIe 45 fields") << reply_kind::pxie_serial << pxie.section(',', 0, 44);
    QTest::newRow("PXIe negative harmonic") << reply_kind::pxie_serial << pxie.section(',', 0, 44) + ",-1";
    QTest::newRow("QK7210 not a number") << reply_kind::qk7210 << "FRUN";
    QTest::newRow("QK7210 empty") << reply_kind::qk7210 << "";
    QTest::newRow("QK7210 NaN") << reply_kind::qk7210 << "nan";
}

// A rejected reply must leave no trace: the write index stays 0, every block's first slot stays 0
// and the status records keep their defaults, so a decoder may not store some fields before
// finding a bad one.
void tst_reply_decoders::ignored_replies()
{
    QFETCH(reply_kind, kind);
    QFETCH(QString, text);

    auto store = std::make_unique<lock_in_data_packet_manager>();
    decode(*store, kind, text);
    QCOMPARE(store->ring_write_index(), 0);
    for (int block = 0; block < store_layout::value_block_count; ++block)
        QCOMPARE(stored(*store, block, 0), 0.0);
    QCOMPARE(store->qk5140_status_snapshot(), qk5140_status_bytes{});
    QCOMPARE(store->qk5230_status_snapshot(), qk5230_status_bytes{});
    QCOMPARE(store->pxie_status_snapshot().overload[0], quint8(0));
}

// Each row gives text decoded first, then the text under test, and the expected table from entry
// 0.
void tst_reply_decoders::bias_table_data()
{
    QTest::addColumn<QString>("earlier");  // decoded first
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<int>>("entries");  // the table afterwards, from entry 0

    QVector<uint> seventy_five;
    QVector<int> first_seventy;
    for (int i = 0; i < 75; ++i) {
        seventy_five << uint(i + 1);
        if (i < 70)
            first_seventy << i + 1;
    }
    // 300 keeps only its low 8 bits, 300 - 256 = 44; the trailing comma adds no fourth entry.
    QTest::newRow("low 8 bits") << QString() << "3,0,300," << QVector<int>{3, 0, 44};
    // The carriage returns are dropped before parsing, so "5\r" is read as 5.
    QTest::newRow("carriage returns removed") << QString() << "5\r,6\r," << QVector<int>{5, 6};
    // Seventy-five values 1 to 75 are sent, but only entries 0 to 69 are filled, so the expected
    // table is 1 to 70.
    QTest::newRow("fields past entry 69 ignored") << QString() << bias_table_text(seventy_five) << first_seventy;
    // The earlier text sets entries 0 to 2 to 9; then "x" and the empty field leave entries 0 and
    // 2 at 9, while 7 replaces entry 1.
    QTest::newRow("garbage keeps its entry") << "9,9,9," << "x,7,,"  << QVector<int>{9, 7, 9};
}

void tst_reply_decoders::bias_table()
{
    QFETCH(QString, earlier);
    QFETCH(QString, text);
    QFETCH(QVector<int>, entries);

    auto store = std::make_unique<lock_in_data_packet_manager>();
    store->bias_analysis_60m(earlier);
    store->bias_analysis_60m(text);
    for (int i = 0; i < store_layout::bias_table_entries; ++i)
        QCOMPARE(int(store->bias_calibration_table()[i]), entries.value(i, 0));
    // Bias text fills only the table and never counts as a ring write.
    QCOMPARE(store->ring_write_index(), 0);
    // The table is followed by the PXIe record: nothing spills over.
    QCOMPARE(store->pxie_status_snapshot().raw_29600[0], quint8(0));
}

QTEST_GUILESS_MAIN(tst_reply_decoders)
#include "tst_reply_decoders.moc"
