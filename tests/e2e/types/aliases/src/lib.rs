/// Fan
#[derive(KestrionAvroDecode)]
pub struct Fan {
    pub level: Percent,
    pub names: Names,
}

/// Percent
///
/// A share of one hundred
#[kestrion_number(max = 100)]
pub type Percent = u8;

/// Names
/// ----
/// Name
pub type Names = Vec<String>;
