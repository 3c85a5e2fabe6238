#[derive(KestrionAvroDecode)]
pub struct S {
    /// #[kestrion_colour(red)]
    pub a: u8,
}
