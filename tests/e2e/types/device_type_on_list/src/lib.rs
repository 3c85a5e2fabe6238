#[derive(KestrionAvroDecode)]
pub struct S {
    #[kestrion_device_type("fan")]
    pub devices: Vec<KestrionDevice>,
}
