//! The function rule runs before the date rules over the types.
#[derive(KestrionAvroDecode)]
pub struct Calendar {
    #[kestrion_date_only]
    #[kestrion_default(20230229)]
    pub day: u32,
}

#[kestrion_date_only]
pub fn book(day: u32) {}
