//! Defaults that name an enumerator become its value: its discriminant, or, for a listed value,
//! its position. Aliases lead to the enumeration; names that match nothing stay.

#[derive(KestrionAvroDecode)]
#[kestrion_default(Eco)]
pub enum Mode {
    Off,
    Eco = 5,
    Full,
}

#[kestrion_default(Full)]
pub type Setting = Mode;

pub type Preset = Setting;

#[kestrion_enum("low", "high")]
pub type Level = u8;

#[derive(KestrionAvroDecode)]
pub struct Heater {
    #[kestrion_default(Full)]
    pub mode: Mode,
    #[kestrion_default( Off )]
    pub preset: Preset,
    #[kestrion_default(Turbo)]
    pub unknown: Mode,
    #[kestrion_enum("slow", "fast")]
    #[kestrion_default(fast)]
    pub speed: u8,
    #[kestrion_default(high)]
    pub level: Level,
    #[kestrion_enum("a", "b")]
    #[kestrion_default(c)]
    pub unlisted: u8,
}

pub fn set(#[kestrion_default(Eco)] mode: Mode, #[kestrion_default(high)] level: Option<Level>) {}
