pub fn book(#[kestrion_date_only] #[kestrion_default(2024-01-01)] day: u32) {}
