#pragma once

// How much a link keeps of what it has received and no step has taken yet: a few of the
// connected model's largest answers. Bytes beyond are dropped as they arrive (see
// link_receive_buffer), so an instrument that floods the link costs bounded memory.
namespace receive_bound
{

// Answers a link holds before it drops what arrives.
constexpr int answers_held = 4;

// The largest single answer a step collects from the model: a data frame or reply text, a
// sample or scope block, a hub answer. For no model (scanning, connecting) or an unknown
// one, the largest of all models.
int largest_answer_bytes(int instrument_type);

int bytes_for_model(int instrument_type);

} // namespace receive_bound
