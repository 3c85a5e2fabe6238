#[derive(KestrionAvroDecode)]
pub(crate) struct S {
    pub a: u8,
}
