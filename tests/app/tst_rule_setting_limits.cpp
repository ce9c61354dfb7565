// One set of limits per setting, in every window: what a window's settings reader would refuse,
// no typed entry, unit menu, answer, status report or push stores, shows, saves or sends.

#include "limit_rows_lockin_60m.h"
#include "limit_rows_pxie.h"
#include "limit_rows_qk5140.h"
#include "limit_rows_qk5140d.h"
#include "limit_rows_qk5230.h"
#include "limit_rows_qk6120.h"
#include "limit_rows_qk6160.h"
#include "limit_rows_qk7210.h"

#include "app_resources.h"

class tst_rule_setting_limits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { init_layer_resources(); }
    void one_set_of_limits_per_setting_data() { add_rule_rows(rows()); }
    void one_set_of_limits_per_setting() { run_rule_row(rows()); }

private:
    static const rule_cases &rows()
    {
        static const rule_cases all = [] {
            rule_cases r;
            add_qk5140_limit_rows(r);
            add_qk5140d_limit_rows(r);
            add_lockin_60m_limit_rows(r);
            add_qk6120_limit_rows(r);
            add_qk6160_limit_rows(r);
            add_qk5230_limit_rows(r);
            add_pxie_limit_rows(r);
            add_qk7210_limit_rows(r);
            return r;
        }();
        return all;
    }
};

QTEST_MAIN(tst_rule_setting_limits)
#include "tst_rule_setting_limits.moc"
