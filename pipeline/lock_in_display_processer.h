#ifndef LOCK_IN_DISPLAY_PROCESSER_H
#define LOCK_IN_DISPLAY_PROCESSER_H

#include "display_context.h"

#include <QObject>

// The display steps of the lock-in panels: each hands the pending entries of the main ring to
// the panel window (one, up to 100 or all a pass, by model) and paces at 50 ticks.
class lock_in_display_processer : public QObject
{
    Q_OBJECT

public:
    explicit lock_in_display_processer(const display_context &context);

    void show_qk6151();
    // Over TCP up to 100 entries a pass through the batch entry; the hub and the serial link
    // one through the single entry.
    void show_pxie();
    void show_qk5140();
    void show_qk5140d();
    void show_qk7210();
    void show_qk5230();
    void show_qk6160();
    void show_qk6120();

private:
    enum class panel_entry { single, batch };

    void show_pxie_single();
    void show_pxie_batch();
    void hand_out(int limit, panel_entry entry = panel_entry::single);
    void wait_for_ticks(int display_timing::*ticks);

    display_context context;
    qint64 step_mark = 0;
};

#endif
