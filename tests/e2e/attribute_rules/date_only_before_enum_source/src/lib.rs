//! The date rules run before the enumeration-source rules: a DateOnly field with an EnumSource
//! whose path is invalid reports the combination.
#[derive(KestrionAvroDecode)]
pub struct Calendar {
    #[kestrion_date_only]
    #[kestrion_enum_source("days")]
    pub day: u32,
}
