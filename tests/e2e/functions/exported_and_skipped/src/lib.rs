#[derive(KestrionAvroDecode)]
pub struct Fan {
    pub speed: u8,
}

fn private_helper(fan: Fan) {}

pub(crate) fn crate_only(fan: Fan) {}

#[kestrion_ignored]
pub fn ignored(fan: Fan) {}

/// Ignored through its doc comment.
/// #[kestrion_ignored]
pub fn ignored_by_doc(fan: Fan) {}

/// Reset
///
/// Puts every fan back to rest.
pub fn reset() {}

/// Set speed
pub fn set_speed(&self, (low, high): (u8, u8), _: bool, fan: Fan, speed: u8) {}
