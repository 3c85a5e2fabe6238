//! The unique-field rules run before the date rules.
#[derive(KestrionAvroDecode)]
pub struct Calendar {
    #[kestrion_date_only]
    pub day: f32,
    #[kestrion_unique(0)]
    pub id: u32,
}
