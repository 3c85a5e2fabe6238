//! The function rule runs after the host rules over the types and before those over the parameters.
#[kestrion_formatted_text]
pub fn render(#[kestrion_formatted_text] count: u32) {}
