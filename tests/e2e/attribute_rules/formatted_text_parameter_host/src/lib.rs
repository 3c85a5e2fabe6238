pub fn render(#[kestrion_formatted_text] count: u32) {}
