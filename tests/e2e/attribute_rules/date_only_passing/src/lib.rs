//! Calendar dates around leap years pass, also through an alias of an integer.

#[kestrion_date_only]
pub type Day = u32;

#[derive(KestrionAvroDecode)]
pub struct Calendar {
    #[kestrion_date_only]
    #[kestrion_default(20240229)]
    pub leap: u32,
    #[kestrion_date_only]
    #[kestrion_default(20000229)]
    pub century: i64,
    #[kestrion_date_only]
    pub short: u16,
    #[kestrion_default(19991231)]
    pub through_alias: Day,
    pub optional: Option<Day>,
}
