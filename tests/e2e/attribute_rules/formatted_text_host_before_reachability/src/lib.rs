//! The host rule runs before the reachability rule.
#[derive(KestrionAvroDecode)]
pub struct Page {
    #[kestrion_formatted_text]
    pub body: String,
    #[kestrion_formatted_text]
    pub size: u8,
}

pub fn publish(page: Page) {}
