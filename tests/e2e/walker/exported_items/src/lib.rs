//! Which items reach the schema.

pub use self::inner::Helper as Renamed;

/// Not exported: no Kestrion attribute and no recognised derive.
#[derive(Debug, Clone)]
pub struct Plain {
    pub text: &'static str,
}

/// Exported through a recognised derive name.
#[derive(kestrion::KestrionExport, KestrionAvroDecode)]
pub struct Exported {
    pub value: i32,
}

fn private_helper(x: &str) {}

/// Set the value
pub fn set(referred: Referred, exported: Exported) {}

/// Found first through the function that takes it.
#[derive(KestrionAvroDecode)]
pub struct Referred {
    pub flag: bool,
}

#[kestrion_ignored]
pub fn skipped(x: &str) {}

pub(crate) fn restricted() {}

impl Plain {
    pub fn method(&self) {}
}
