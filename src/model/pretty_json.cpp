#include "model/pretty_json.h"

#include "model/json_string.h"

void PrettyJson::start_item() {
  if (open.empty()) return;  // the top-level value has no prefix
  out += open.back() ? ",\n" : "\n";
  open.back() = true;
  out.append(2 * open.size(), ' ');
}

void PrettyJson::start_value() {
  if (after_key_)
    after_key_ = false;
  else
    start_item();
}

void PrettyJson::key(std::string_view name) {
  start_item();
  append_json_string(out, name);
  out += ": ";
  after_key_ = true;
}

void PrettyJson::open_container(char bracket) {
  start_value();
  out.push_back(bracket);
  open.push_back(false);
}

void PrettyJson::close_container(char bracket) {
  const bool had_items = open.back();
  open.pop_back();
  if (had_items) {
    out.push_back('\n');
    out.append(2 * open.size(), ' ');
  }
  out.push_back(bracket);
}

void PrettyJson::begin_object() { open_container('{'); }
void PrettyJson::end_object() { close_container('}'); }
void PrettyJson::begin_array() { open_container('['); }
void PrettyJson::end_array() { close_container(']'); }

void PrettyJson::string(std::string_view value) {
  start_value();
  append_json_string(out, value);
}

void PrettyJson::integer(std::int64_t value) {
  start_value();
  out += std::to_string(value);
}

void PrettyJson::boolean(bool value) {
  start_value();
  out += value ? "true" : "false";
}
