#[derive(KestrionAvroDecode)]
pub struct S {
    pub device: crate::KestrionDevice,
}
