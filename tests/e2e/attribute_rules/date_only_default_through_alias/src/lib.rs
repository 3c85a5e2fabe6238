//! An alias's own Default is checked where the alias is defined, before the struct that uses it.
#[kestrion_date_only]
#[kestrion_default(20241301)]
pub type Day = u32;

#[derive(KestrionAvroDecode)]
pub struct Calendar {
    pub day: Day,
}
