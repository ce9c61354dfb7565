/*
 * Works out how many received bytes a link keeps for the connected model. It finds the largest
 * single answer any step collects from that model and multiplies it by answers_held. A model
 * family that has a lock-in frame and an auxiliary block takes the larger of the two and the reply
 * text.
 */
#include "receive_bound.h"

#include "auxiliary_transfer_processer.h"
#include "instrument_types.h"
#include "link_step_exchange.h"
#include "lock_in_transfer_processer.h"

#include <algorithm>

namespace receive_bound
{

int largest_answer_bytes(int instrument_type)
{
    using lock_in = lock_in_transfer_processer;
    using function = auxiliary_transfer_processer;
    // Every model answers its set-up, command and PID or sweep queries with text.
    constexpr int text = link_step_exchange::reply_text_capacity;
    // Each case covers every link variant of the model at once. For QK6140, QK6150 and QK6151 the
    // TCP frame (16384) is chosen because it exceeds the serial frame (8192).
    switch (instrument_type) {
    case instrument_qk5230:
    case instrument_qk5140:
    case instrument_qk7210:
        return text;
    case instrument_qk5140d:
        return std::max(text, lock_in::qk5140d_frame_size);
    case instrument_qk6140:
    case instrument_qk6150:
    case instrument_qk6151:
        return std::max({text, lock_in::qk6151_tcp_frame_size, function::frame_buffer_size});
    case instrument_pxie:
    case instrument_qk5371:
    case instrument_qk5391:
        return std::max({text, lock_in::pxie_tcp_frame_size, function::frame_buffer_size});
    case instrument_qk6160:
        return std::max({text, lock_in::qk6160_frame_size, function::scope_block_size});
    case instrument_qk6120:
    case instrument_qk6121:
    case instrument_qk6130:
    case instrument_qk6131:
        return std::max(text, lock_in::qk6120_frame_size);
    // No model or an unknown one: 545312 bytes, which bounds every case above.
    default:
        // The hub's answer may fill the whole frame buffer.
        return lock_in::frame_buffer_size;
    }
}

int bytes_for_model(int instrument_type)
{
    // With no model connected this is 4 × 545312 = 2181248 bytes.
    return answers_held * largest_answer_bytes(instrument_type);
}

} // namespace receive_bound
