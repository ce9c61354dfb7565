#ifndef STATUS_REPORT_FILTER_H
#define STATUS_REPORT_FILTER_H

#include <QHash>
#include <QtGlobal>

#include <cmath>
#include <initializer_list>
#include <type_traits>

class QComboBox;

// Whether a reported setting differs from the one the window shows, compared in the setting's
// own type: 16-bit and byte values as they are, floats and doubles so that a NaN on either side
// always differs.
template <typename Value>
bool report_differs(Value shown, Value reported)
{
    static_assert(std::is_arithmetic<Value>::value, "settings are numbers");
    if constexpr (std::is_floating_point<Value>::value)
        return !(shown == reported);
    else
        return shown != reported;
}

// What a report that agrees with the shown setting does to the count of differing reports:
// clears it (three differing reports in a row take a setting), or leaves it (any three differing
// reports take it).
enum class agreeing_report { clears_count, keeps_count };

// The filter a lock-in window's status pass puts every reported setting through: a setting is
// taken on its third differing report, the count then starting over. Each key has a count of its
// own; settings that share one count share a key. A setting the window has just sent may carry a
// "refresh due" mark (the caller's own flag): its reports count as differing even when they agree,
// until one is taken, which clears the mark. A setting shown in lists counts as differing while
// one of them shows another item (lists_stray_from). GUI thread.
class status_report_filter
{
public:
    static constexpr quint8 reports_to_take = 3;

    explicit status_report_filter(agreeing_report agreeing = agreeing_report::clears_count)
        : agreeing(agreeing)
    {
    }

    // True when `reported` is taken now (its count starts over).
    template <typename Value>
    bool take(int key, Value shown, Value reported, bool *refresh_due = nullptr)
    {
        return count_marked(key, report_differs(shown, reported), refresh_due);
    }
    // A setting that names an item of a list of `items`: a report naming none is refused and
    // starts the count again.
    template <typename Value>
    bool take_item(int key, Value shown, quint32 reported, quint32 items, bool *refresh_due = nullptr)
    {
        if (!admits_item(key, reported, items))
            return false;
        return take(key, shown, static_cast<Value>(reported), refresh_due);
    }
    // A setting shown in the lists `views`, of `items` items: take_item, a report also counting as
    // differing while one of the views shows another item than `kept` (lists_stray_from), so the
    // third sets them back.
    template <typename Value>
    bool take_list(int key, Value kept, quint32 reported, quint32 items,
                   std::initializer_list<const QComboBox *> views, bool *refresh_due = nullptr)
    {
        bool stray = lists_stray_from(qint64(kept), views) || (refresh_due && *refresh_due);
        if (!take_item(key, kept, reported, items, &stray))
            return false;
        if (refresh_due)
            *refresh_due = false;
        return true;
    }
    // True while one of `lists` shows another item than `kept`, the setting the window keeps: a
    // choice the instrument refused or lost, or two views that disagree. A list `kept` names no
    // item of is not judged.
    static bool lists_stray_from(qint64 kept, std::initializer_list<const QComboBox *> lists);
    // `lists` while they show the setting reported (its channel or demodulator is the one shown),
    // else none.
    static std::initializer_list<const QComboBox *> lists_when_shown(bool shown,
                                                                     std::initializer_list<const QComboBox *> lists)
    {
        return shown ? lists : std::initializer_list<const QComboBox *>();
    }
    // A real: a report that is no finite number is ignored (its count stays as it is).
    template <typename Value>
    bool take_real(int key, Value shown, double reported, bool *refresh_due = nullptr)
    {
        if (!admits_real(reported))
            return false;
        return take(key, shown, static_cast<Value>(reported), refresh_due);
    }
    // The filters of take_item and take_real, for a window that judges its reports itself: run
    // first, so that a refused report never counts, not even for a setting marked "refresh due".
    // An item naming none of the list's `items` starts the count again.
    bool admits_item(int key, double reported, quint32 items)
    {
        if (reported >= 0 && reported < double(items))
            return true;
        clear(key);
        return false;
    }
    static bool admits_real(double reported) { return std::isfinite(reported); }
    // A report already judged, of a setting that may be marked "refresh due": a marked one counts
    // as differing, and the mark is cleared when the report is taken.
    bool count_marked(int key, bool differs, bool *refresh_due)
    {
        if (!count(key, differs || (refresh_due && *refresh_due)))
            return false;
        if (refresh_due)
            *refresh_due = false;
        return true;
    }
    // A report already judged: true when it differs and is the one that takes the setting.
    bool count(int key, bool differs)
    {
        if (!differs) {
            if (agreeing == agreeing_report::clears_count)
                clear(key);
            return false;
        }
        return mark(key, reports_to_take);
    }
    // A report that agrees but is not shown as it should be (a window's own rule): it adds to
    // the same count as the differing reports and is taken once the count reaches
    // `marks_to_take`.
    bool mark(int key, quint8 marks_to_take)
    {
        quint8 &count = counts[key];
        if (++count < marks_to_take)
            return false;
        counts.remove(key);
        return true;
    }
    // A report that is not taken and starts the count again (an agreeing one, or one the window
    // refuses).
    void clear(int key) { counts.remove(key); }

    // A double compared in single precision: the setting travels as a float.
    bool take_as_float(int key, double shown, double reported)
    {
        return take<float>(key, float(shown), float(reported));
    }

    void reset() { counts.clear(); }

private:
    agreeing_report agreeing;
    QHash<int, quint8> counts;
};

#endif
